#pragma once

#include "core/Game.h"

namespace poyorin {

/// Two pages that lie on each other; a tap on either button swaps them.
class changePanelDepth : public Component {
public:
    Ref<Object> wrap1;
    Ref<Object> wrap2;
    Ref<Button> wrap1Btn;
    Ref<Button> wrap2Btn;

    void clickBtn();

private:
    void onCreate() override;

    /// The page in front: 1 or 2.
    int nowPanel = 1;
};

}  // namespace poyorin
