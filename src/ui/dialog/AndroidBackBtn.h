#pragma once

#include "core/Game.h"

namespace poyorin {

/// Something that the back key closes. Its class must also be an `Entity`, as every component is.
class IAndroidBackBtn {
public:
    virtual ~IAndroidBackBtn() = default;
    /// The entry takes itself off the stack.
    virtual void Close() = 0;
};

/// The stack of open screens. The back key closes the one on top.
class AndroidBackBtn : public Component {
public:
    /// Raised by the back key when nothing is open.
    static Event<>& OnClickEmpty();

    /// Puts the entry on top, from wherever it was.
    static void Add(Ref<IAndroidBackBtn> entry);
    static void Remove(Ref<IAndroidBackBtn> entry);
    /// Closes the entry if it is on the stack.
    static void Close(Ref<IAndroidBackBtn> entry);
    /// What the back key does.
    static void CloseLast();

private:
    /// Made on first use.
    static AndroidBackBtn& stack();

    void onCreate() override;
    void onUpdate() override;

    static inline Ref<AndroidBackBtn> Instance;
    Event<> onClickEmpty_;
    std::vector<Ref<IAndroidBackBtn>> Contents;
};

}  // namespace poyorin
