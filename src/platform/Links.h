#pragma once

#include <string>
#include <vector>

#include "platform/Services.h"

namespace platform {

/// Addresses that leave the game for the browser or another app, and those that come in.
class Links : public Service {
public:
    /// Links come from downloaded data, so only web and store addresses and the schemes given to
    /// `allowSchemesStartingWith` are opened. Others are logged and refused.
    bool open(const std::string& url);
    void allowSchemesStartingWith(const std::string& prefix);

    /// The links that were handed to the game since the last call, oldest first.
    virtual std::vector<std::string> takeIncoming() = 0;

private:
    virtual void launch(const std::string& url) = 0;
    bool isAllowed(const std::string& url) const;

    std::vector<std::string> schemePrefixes_;
};

}  // namespace platform
