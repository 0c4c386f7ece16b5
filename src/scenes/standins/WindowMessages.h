#pragma once

#include "platform/MessagePlugin.h"

namespace poyorin {

/// Draws toasts and alerts in the game's window, as "toast" and "alert".
class WindowMessages final : public platform::MessagePlugin {
public:
    using MessagePlugin::MessagePlugin;

    void showToast(const std::string& message) override;
    void showAlert(const std::string& message, const std::string& objectName,
                   const std::string& methodName) override;
};

}  // namespace poyorin
