#pragma once

#include <functional>
#include <string>

#include "platform/Services.h"

namespace platform {

/// Hands a picture and a text to another app.
class SharePlugin : public Service {
public:
    enum class Composer { twitter, facebook, sheet };
    /// Some systems never tell what the player did, which is `unknown`.
    enum class Outcome { unknown, done, cancelled, failed };
    using Completion = std::function<void(Outcome)>;

    struct Post {
        /// Each may be empty.
        std::string text;
        std::string imagePath;
        bool attachesScreenshot = false;
    };

    virtual bool isAvailable(Composer composer) const = 0;
    /// `completion` is called once, on the main thread.
    virtual void show(Composer composer, const Post& post, Completion completion) = 0;
};

}  // namespace platform
