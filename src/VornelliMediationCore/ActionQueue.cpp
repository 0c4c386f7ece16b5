/*
 * Hands actions from one thread to another: `drain` swaps the whole list out under the lock, so an
 * action may itself push, and what it adds waits for the next drain.
 */
#include "VornelliMediationCore/ActionQueue.h"

namespace Vornelli::Mediation {

void ActionQueue::push(Action action) {
    const std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
    isEmpty_ = false;
}

void ActionQueue::drain() {
    if (isEmpty_) return;
    std::vector<Action> due;
    {
        const std::lock_guard lock(mutex_);
        due.swap(actions_);
        isEmpty_ = true;
    }
    for (const Action& action : due) guarded(VornelliMediationDefine::PLUGIN_NAME, action);
}

}  // namespace Vornelli::Mediation
