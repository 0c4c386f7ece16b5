/*
 * Runs coroutines step by step, on the stack of whoever starts or wakes them. `start` ties a
 * routine to an owner, lists it and resumes it at once; a `co_await` in its body records in the
 * shared `RoutineState` what it waits for, and `wake` resumes the listed routines that are due.
 * The state owns the coroutine frame but outlives it, so handles can still ask whether the routine
 * has finished.
 */
#include "engine/scene/Routine.h"

#include <utility>

#include "engine/Application.h"

namespace engine {

struct RoutineState {
    std::coroutine_handle<Routine::promise_type> frame;
    Ref<Component> owner;
    bool running = false;
    bool finished = false;
    /// Its code is on the call stack, so the frame must be neither resumed nor destroyed.
    bool executing = false;
    // Keeps a routine that is stopped and started again before the next `wake` from being listed
    // twice.
    bool listed = false;

    Wait::Kind waitKind = Wait::Kind::gameTime;
    double wakeTime = 0;
    std::uint64_t waitFrame = 0;
    // Strong here and weak in `waiter`, so that two states do not keep each other alive.
    std::shared_ptr<RoutineState> awaited;
    std::weak_ptr<RoutineState> self;
    std::weak_ptr<RoutineState> waiter;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() { releaseFrame(); }

    void releaseFrame() {
        if (frame && !executing) std::exchange(frame, nullptr).destroy();
    }

    void finish() {
        running = false;
        finished = true;
        awaited.reset();
        releaseFrame();
    }

    bool isDue(bool isEndOfFrame) const {
        // Sums of frame times miss a whole second by a hair.
        constexpr double tolerance = 1e-4;
        // Needed for a waiter that `resume` did not wake: the awaited routine was ended by
        // `endAll`, or a later waiter took over its `waiter` slot.
        if (awaited) return awaited->finished;
        if (waitKind == Wait::Kind::endOfFrame) return isEndOfFrame;
        if (isEndOfFrame || waitFrame == app().frameCount()) return false;
        return now(waitKind) + tolerance >= wakeTime;
    }

    static double now(Wait::Kind kind) {
        return kind == Wait::Kind::realTime ? app().clock().steadySeconds() : app().time();
    }
};

namespace {

// By value: the routine may drop the last other handle to itself.
void resume(std::shared_ptr<RoutineState> state) {  // NOLINT(performance-unnecessary-value-param)
    state->awaited.reset();
    state->executing = true;
    state->frame.resume();
    state->executing = false;
    // Code that ended its own routine leaves a suspended frame with `finished` set. It goes on to
    // `finish`, which can release the frame now that nothing executes in it.
    if (!state->frame.done() && !state->finished) return;

    // Copied out, as `finish` destroys the promise along with the frame.
    const std::exception_ptr failure = state->frame.promise().failure;
    state->finish();
    if (failure) {
        const std::string where = state->owner ? state->owner->object().path() : "A routine";
        guarded(where, [&] { std::rethrow_exception(failure); });
    }
    // The waiter goes on within this call. One that was stopped and run again may be in another
    // wait by now, hence the test of `awaited`.
    const auto waiter = state->waiter.lock();
    if (waiter && waiter->running && !waiter->executing && waiter->awaited == state) resume(waiter);
}

}  // namespace

void Routine::stop() const {
    if (state_) state_->running = false;
}

bool Routine::isRunning() const {
    return state_ && state_->running;
}

bool Routine::isFinished() const {
    return !state_ || state_->finished;
}

Routine Routine::promise_type::get_return_object() {
    auto shared = std::make_shared<RoutineState>();
    shared->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    shared->self = shared;
    // Not shared, because the state owns the frame in which this promise lives.
    state = shared.get();
    return Routine(std::move(shared));
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(Wait wait) const {
    // `get_return_object` has set the state before the body runs, which the analyser misses.
    // NOLINTNEXTLINE(clang-analyzer-core.NullDereference)
    state->waitKind = wait.kind;
    state->wakeTime = RoutineState::now(wait.kind) + wait.duration;
    state->waitFrame = app().frameCount();
    return {};
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(Routine& other) const {
    if (state->finished) return {};
    // A copy: running the routine may assign another one to `other`.
    const Routine awaited = other;  // NOLINT(performance-unnecessary-copy-initialization)
    state->owner->run(awaited);
    // A routine that is over at once needs no wait, unless running it ended this one, which must
    // then suspend so that `resume` can release it.
    if (awaited.isFinished()) return {.isOver = !state->finished};
    state->awaited = awaited.state_;
    awaited.state_->waiter = state->self;
    return {};
}

Routine after(double delay, Action action) {
    co_await seconds(delay);
    action();
}

Routine every(double interval, Action action) {
    for (;;) {
        action();
        // Counts from the actual wake-up, so lateness adds up: at 0.3 seconds a frame, an interval
        // of 1 gives calls at 0, 1.2 and 2.4.
        co_await seconds(interval);
    }
}

void Scheduler::start(const Routine& routine, Component& owner) {
    const auto state = routine.state_;
    if (!state || state->running || state->finished) return;
    if (!owner.object().isActive()) {
        logWarning("{} is inactive and cannot run a routine", owner.object().path());
        // Finished rather than left idle, so that a routine awaiting it goes on.
        return state->finish();
    }

    if (state->owner.get() != &owner) {
        state->owner = owner;
        std::erase_if(owner.routines_, [](const auto& weak) {
            const auto held = weak.lock();
            return !held || held->finished;
        });
        owner.routines_.push_back(state);
    }
    if (!std::exchange(state->listed, true)) listed_.push_back(state);
    state->running = true;
    if (!state->executing) resume(state);
}

void Scheduler::endAll(Component& owner) {
    for (const auto& weak : std::exchange(owner.routines_, {})) {
        // The list may still hold a routine that another component has since taken over.
        const auto state = weak.lock();
        if (state && state->owner.get() == &owner) state->finish();
    }
}

void Scheduler::stopAll(Component& owner) {
    for (const auto& weak : owner.routines_) {
        const auto state = weak.lock();
        if (state && state->owner.get() == &owner) state->running = false;
    }
}

void Scheduler::wake(bool isEndOfFrame) {
    // Routines that are started meanwhile have had their step.
    for (std::size_t i = 0, count = listed_.size(); i < count; ++i) {
        if (listed_[i]->running && listed_[i]->isDue(isEndOfFrame)) resume(listed_[i]);
    }
    std::erase_if(listed_, [](const auto& state) {
        // The mark goes with the entry, so that a later `start` lists the routine again.
        state->listed = state->running;
        return !state->running;
    });
}

}  // namespace engine
