/*
 * Ties a plain action to the back key by joining the stack on construction and leaving it on
 * disposal or destruction.
 */
#include "ui/dialog/AndroidBackBtnObject.h"

#include <utility>

namespace poyorin {

AndroidBackBtnObject::AndroidBackBtnObject(Action closeAction)
    : CloseAction(std::move(closeAction)) {
    AndroidBackBtn::Add(this);
}

AndroidBackBtnObject::~AndroidBackBtnObject() {
    AndroidBackBtn::Remove(this);
}

void AndroidBackBtnObject::Close() {
    // The action is moved out before it runs, so a nested Close() finds nothing to run.
    if (const Action action = std::exchange(CloseAction, nullptr)) action();
}

void AndroidBackBtnObject::Dispose(bool disposing) {
    if (!std::exchange(IsDisposed, true) && disposing) AndroidBackBtn::Remove(this);
}

}  // namespace poyorin
