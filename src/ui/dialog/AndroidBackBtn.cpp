/*
 * Keeps the open screens in the order they were added and passes the back key to the last of them.
 * The static calls reach one persistent object through stack(), and an entry's own Close() is left
 * to take it off the list.
 */
#include "ui/dialog/AndroidBackBtn.h"

#include <algorithm>

#include "core/util/NullExtensions.h"
#include "engine/input/Input.h"

namespace poyorin {

Event<>& AndroidBackBtn::OnClickEmpty() {
    return stack().onClickEmpty_;
}

void AndroidBackBtn::Add(Ref<IAndroidBackBtn> entry) {
    // Removing it first keeps an entry from being listed twice and moves a known one to the top.
    Remove(entry);
    stack().Contents.push_back(entry);
}

void AndroidBackBtn::Remove(Ref<IAndroidBackBtn> entry) {
    // Entries also leave while the application ends, which is no time to make a stack.
    if (Instance) std::erase(Instance->Contents, entry);
}

// The entry is taken by value, so it stays valid when its Close() erases the element it was copied
// from.
void AndroidBackBtn::Close(Ref<IAndroidBackBtn> entry) {
    const auto& open = stack().Contents;
    if (std::ranges::find(open, entry) == open.end()) return;
    if (!NullExtensions::IsNullOrDestroyed(entry)) entry->Close();
}

void AndroidBackBtn::CloseLast() {
    const auto& open = stack().Contents;
    if (open.empty()) {
        OnClickEmpty()();
    } else {
        Close(open.back());
    }
}

AndroidBackBtn& AndroidBackBtn::stack() {
    if (!Instance) Instance = newPersistentObject("AndroidBackBtn").add<AndroidBackBtn>();
    return *Instance;
}

void AndroidBackBtn::onCreate() {
    claimInstance(Instance, *this);
}

void AndroidBackBtn::onUpdate() {
    if (input().wasBackKeyReleased()) CloseLast();
}

}  // namespace poyorin
