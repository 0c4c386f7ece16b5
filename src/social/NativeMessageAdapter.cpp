/*
 * Hands messages to the plug-in or the log and destroys the carrying object once the message is
 * over. Toasts end at once, while a device alert keeps its object until `receive` finds it by name
 * and calls `Dismiss`.
 */
#include "social/NativeMessageAdapter.h"

#include <utility>

#include "platform/MessagePlugin.h"

namespace poyorin {

void NativeMessageAdapter::Dismiss() {
    // The member is emptied before the call, so a callback that leads back here cannot run twice.
    // Toasts set no callback, and then nothing runs.
    if (const Action onDismissed = std::exchange(callback, nullptr)) onDismissed();
    object().destroy();
}

void NativeMessageAdapter::receive(const std::string& objectName, const std::string& methodName) {
    const Object* object = findByName(objectName);
    auto* adapter = object ? object->get<NativeMessageAdapter>() : nullptr;
    if (adapter && methodName == METHOD_NAME) adapter->Dismiss();
}

void AndroidNativeMessageAdapter::ShowToast(const std::string& message) {
    app().service<platform::MessagePlugin>().showToast(message);
    Dismiss();
}

void AndroidNativeMessageAdapter::ShowAlert(const std::string& message, Action onDismissed) {
    callback = std::move(onDismissed);
    app().service<platform::MessagePlugin>().showAlert(message, object().name, METHOD_NAME);
}

void EditorMessageAdapter::ShowToast(const std::string& message) {
    logInfo("ShowToast:{}", message);
    Dismiss();
}

void EditorMessageAdapter::ShowAlert(const std::string& message, Action onDismissed) {
    callback = std::move(onDismissed);
    logInfo("ShowAlert:{}", message);
    Dismiss();
}

}  // namespace poyorin
