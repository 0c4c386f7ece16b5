#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/scene/Event.h"

namespace engine {

class Component;
struct RoutineState;

/// What a routine can wait for, besides another routine. Every wait of game time lasts at least
/// until the next frame.
struct Wait {
    enum class Kind { gameTime, realTime, endOfFrame };

    Kind kind = Kind::gameTime;
    double duration = 0;
};

constexpr Wait seconds(double duration) {
    return {Wait::Kind::gameTime, duration};
}

/// Real time also passes while the game is in the background.
constexpr Wait realSeconds(double duration) {
    return {Wait::Kind::realTime, duration};
}

constexpr Wait nextFrame() {
    return seconds(0);
}

constexpr Wait endOfFrame() {
    return {Wait::Kind::endOfFrame, 0};
}

/// A timed routine: a coroutine that does nothing until a component runs it (`Component::run`).
/// Copies share the one routine, and an empty handle is harmless.
///
///     Routine Door::swing(float time) {      // parameters by value
///         co_await seconds(time);
///         auto creak = playCreak();          // name a routine before waiting for it
///         co_await creak;                    // runs it here unless it runs already
///     }
///
/// GCC 12 miscompiles temporaries inside a `co_await` expression and `co_await` in a condition.
/// Write neither, and no coroutine lambda with captures.
class Routine {
public:
    struct promise_type;

    Routine() = default;

    /// The routine keeps its place and goes on at once when it is run again.
    void stop() const;
    bool isRunning() const;
    /// It has returned, or its owner has ended it.
    bool isFinished() const;
    explicit operator bool() const { return state_ != nullptr; }

private:
    friend class Scheduler;
    explicit Routine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    std::shared_ptr<RoutineState> state_;
};

struct Routine::promise_type {
    struct Suspension {
        bool isOver = false;

        bool await_ready() const noexcept { return isOver; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object();
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { failure = std::current_exception(); }

    Suspension await_transform(Wait wait) const;
    Suspension await_transform(Routine& other) const;
    Suspension await_transform(Routine&&) const = delete;

    RoutineState* state = nullptr;
    std::exception_ptr failure;
};

/// Waits, then calls `action` once.
Routine after(double delay, Action action);
/// Calls `action` at once and again after every `interval`.
Routine every(double interval, Action action);

/// Wakes the routines whose wait is over.
class Scheduler {
public:
    void start(const Routine& routine, Component& owner);
    /// Ends the routines of a component for good, the stopped ones too.
    static void endAll(Component& owner);
    static void stopAll(Component& owner);

    void runFrame() { wake(false); }
    void runEndOfFrame() { wake(true); }

private:
    void wake(bool isEndOfFrame);

    std::vector<std::shared_ptr<RoutineState>> listed_;
};

}  // namespace engine
