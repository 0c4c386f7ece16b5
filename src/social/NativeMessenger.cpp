#include "social/NativeMessenger.h"

#include "social/NativeMessageAdapter.h"

namespace poyorin {
namespace {

struct Messages {
    int counter = 0;
};

/// The plug-in answers by name, so no two messages share one.
NativeMessageAdapter& factory() {
    const int number = app().state<Messages>().counter++;
    return newPersistentObject(fmt::format("{}_{}", NativeMessageAdapter::OBJECT_NAME, number))
        .add<AndroidNativeMessageAdapter>();
}

}  // namespace

void NativeMessenger::ShowToast(const std::string& message) {
    factory().ShowToast(message);
}

void NativeMessenger::ShowAlert(const std::string& message, Action callback) {
    factory().ShowAlert(message, std::move(callback));
}

}  // namespace poyorin
