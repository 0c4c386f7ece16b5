#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Basics.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Object;

/// The moments whose order among components a scene can fix; see `runFirst`.
enum class Phase { create, start, pause, resume };

/// A behaviour of a scene object.
///
/// It is created, then enabled, as soon as its object is active, and starts before its first
/// frame. One that was never active still takes calls, so defaults belong in the constructor,
/// where `object()` is not known yet.
class Component : public Entity {
public:
    Object& object() const { return *object_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, and on an active object.
    bool isLive() const { return live_; }
    /// Disables the component now and takes it off its object at the end of the frame.
    void destroyComponent();

    /// Runs the routine's first step now and the others in time, until the object is deactivated.
    /// Running one that is running or finished does nothing.
    Routine run(Routine routine);
    void stopAllRoutines();

    /// Lower ranks come first, and equal ones in the order of the scene.
    void setRank(Phase phase, int rank) { ranks_[std::size_t(phase)] = rank; }
    int rank(Phase phase) const { return ranks_[std::size_t(phase)]; }

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    /// Once a component is found not to override these, it is no longer called each frame.
    virtual void onUpdate() { updates_ = false; }
    /// After every `onUpdate` and every routine of the frame.
    virtual void onLateUpdate() { lateUpdates_ = false; }
    /// The game goes to the background (true) or comes back (false).
    virtual void onPause(bool /*paused*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    /// Delivers the callbacks that the state of the object calls for.
    void catchUp();
    void call(void (Component::*callback)());

    Object* object_ = nullptr;
    std::vector<std::weak_ptr<RoutineState>> routines_;
    std::array<int, 4> ranks_{};
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    bool listed_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
    bool doomed_ = false;
};

}  // namespace engine
