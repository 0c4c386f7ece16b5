/*
 * Brings a component's callbacks into line with its state. Enabling, disabling and destroying set
 * a flag and then call `catchUp`, which delivers only what has changed.
 */
#include "engine/scene/Component.h"

#include "engine/Application.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    catchUp();
}

void Component::destroyComponent() {
    if (doomed_) return;
    doomed_ = true;
    catchUp();
    app().world().condemn(*this);
}

Routine Component::run(Routine routine) {
    app().world().scheduler().start(routine, *this);
    return routine;
}

void Component::stopAllRoutines() {
    Scheduler::stopAll(*this);
}

void Component::catchUp() {
    const auto isAwake = [this] { return object_->isActive() && !doomed_; };
    if (!isAwake()) {
        Scheduler::endAll(*this);
    } else if (!created_) {
        // Set before the call, so that a `catchUp` from within `onCreate` does not create it
        // twice.
        created_ = true;
        call(&Component::onCreate);
    }

    // Asked again, since `onCreate` may have deactivated the object or destroyed the component.
    const bool shouldLive = isAwake() && enabled_;
    if (shouldLive == live_) return;
    live_ = shouldLive;
    if (live_) app().world().enlist(*this);
    call(live_ ? &Component::onEnable : &Component::onDisable);
}

void Component::call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception&) {
        guarded(object_->path(), [] { throw; });
    }
}

}  // namespace engine
