#pragma once

#include "platform/SharePlugin.h"

namespace poyorin {

/// A share sheet in the game's window, named "shareSheet". Its "save" writes the picture to the
/// player's folder and copies the text; "cancel" and the back key cancel.
class WindowShareSheet final : public platform::SharePlugin {
public:
    bool isAvailable(Composer composer) const override { return composer == Composer::sheet; }
    void show(Composer composer, const Post& post, Completion completion) override;
};

}  // namespace poyorin
