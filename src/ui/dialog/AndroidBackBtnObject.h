#pragma once

#include "ui/dialog/AndroidBackBtn.h"

namespace poyorin {

/// An entry of the back-key stack for code without a component. It is on the stack from its
/// construction until it is disposed or destroyed.
class AndroidBackBtnObject : public Entity, public IAndroidBackBtn {
public:
    explicit AndroidBackBtnObject(Action closeAction);
    ~AndroidBackBtnObject() override;

    /// Runs the action the first time only.
    void Close() override;
    virtual void Dispose() { Dispose(true); }

protected:
    virtual void Dispose(bool disposing);

private:
    Action CloseAction;
    bool IsDisposed = false;
};

}  // namespace poyorin
