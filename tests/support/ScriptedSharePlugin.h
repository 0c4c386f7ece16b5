#pragma once

#include <vector>

#include "platform/SharePlugin.h"

namespace support {

/// Keeps every post until the test answers for the player.
class ScriptedSharePlugin : public platform::SharePlugin {
public:
    struct Shown {
        Composer composer;
        Post post;
        Completion answer;
    };

    bool hasServices = true;
    std::vector<Shown> shown;

    bool isAvailable(Composer /*composer*/) const override { return hasServices; }
    void show(Composer composer, const Post& post, Completion completion) override {
        shown.push_back({composer, post, std::move(completion)});
    }
};

}  // namespace support
