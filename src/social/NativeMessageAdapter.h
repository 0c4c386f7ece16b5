#pragma once

#include "core/Game.h"

namespace poyorin {

/// Carries one message to the device, on an object of its own that ends with the message.
class NativeMessageAdapter : public Component {
public:
    static constexpr const char* OBJECT_NAME = "NativeMessenger";
    static constexpr const char* METHOD_NAME = "Dismiss";

    virtual void ShowToast(const std::string& message) = 0;
    virtual void ShowAlert(const std::string& message, Action onDismissed) = 0;
    void Dismiss();

    /// The plug-in's way back. It knows an adapter only by the names that it was given.
    static void receive(const std::string& objectName, const std::string& methodName);

protected:
    Action callback;
};

class AndroidNativeMessageAdapter final : public NativeMessageAdapter {
public:
    void ShowToast(const std::string& message) override;
    void ShowAlert(const std::string& message, Action onDismissed) override;
};

/// Logs the message and dismisses it at once.
class EditorMessageAdapter final : public NativeMessageAdapter {
public:
    void ShowToast(const std::string& message) override;
    void ShowAlert(const std::string& message, Action onDismissed) override;
};

}  // namespace poyorin
