#pragma once

#include "platform/JavaBridge.h"

namespace platform {

/// The device's toasts and alerts, which a Java class shows. A host without Java overrides both.
class MessagePlugin : public Service {
public:
    explicit MessagePlugin(JavaBridge& bridge) : bridge_(bridge) {}

    virtual void showToast(const std::string& message) {
        bridge_.callStatic(className, "showToast", {message});
    }

    /// Once the player has closed the alert, the plug-in calls that handler of that scene object.
    virtual void showAlert(const std::string& message, const std::string& objectName,
                           const std::string& methodName) {
        bridge_.callStatic(className, "showAlert", {message, objectName, methodName});
    }

private:
    static constexpr const char* className = "com.example.poyorin.NativeMessages";

    JavaBridge& bridge_;
};

}  // namespace platform
