#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

using Action = std::function<void()>;

/// Calls its listeners in the order added. It runs over a snapshot: adding or removing listeners
/// while it is raised counts from the next time. A listener whose owner is gone is never called.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void add(const Entity* owner, Callback callback) {
        editable().push_back({owner->id(), std::move(callback)});
    }

    /// `event.add(this, &Type::method)`
    template <class Owner, class Result, class Base, class... Parameters>
    void add(Owner* owner, Result (Base::*method)(Parameters...)) {
        add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every listener of this owner.
    void remove(const Entity* owner) {
        std::erase_if(editable(), [id = owner->id()](const Listener& l) { return l.owner == id; });
    }

    void clear() { listeners_.reset(); }

    void operator()(Args... args) const {
        // A listener may destroy the event, so nothing of `this` is touched after the copy.
        const auto snapshot = listeners_;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner.isAlive()) listener.callback(args...);
        }
    }

private:
    struct Listener {
        EntityId owner;
        Callback callback;
    };
    using Listeners = std::vector<Listener>;

    Listeners& editable() {
        if (!listeners_) {
            listeners_ = std::make_shared<Listeners>();
        } else if (listeners_.use_count() > 1) {
            listeners_ = std::make_shared<Listeners>(*listeners_);
        }
        std::erase_if(*listeners_, [](const Listener& l) { return !l.owner.isAlive(); });
        return *listeners_;
    }

    std::shared_ptr<Listeners> listeners_;
};

}  // namespace engine
