#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

namespace engine {

class Object;

/// The parts of a frame, in the order played.
enum class FramePhase : std::uint8_t {
    between,
    update,
    routines,
    drawing,
    physics,
    tidying,
    saving
};

std::string_view nameOf(FramePhase phase);

/// What the main thread is busy with, for a watchdog on another thread: a frame that never ends
/// can only be seen from outside. Unlike the rest of the engine's state it is one for the whole
/// process, so that a watchdog outlives every run of the game it watches.
class FrameProgress {
public:
    /// Each stretch of work between frames counts one up, so that a watchdog tells a long one
    /// from many short ones.
    static std::uint64_t stretch() { return stretch_.load(std::memory_order_relaxed); }
    static FramePhase phase() { return phase_.load(std::memory_order_relaxed); }
    /// The object last drawn, which is only safe to look at while the main thread is stuck.
    static const Object* drawn() { return drawn_.load(std::memory_order_relaxed); }

    static void enter(FramePhase phase) {
        if (phase_.load(std::memory_order_relaxed) == FramePhase::between) {
            stretch_.fetch_add(1, std::memory_order_relaxed);
        }
        phase_.store(phase, std::memory_order_relaxed);
        drawn_.store(nullptr, std::memory_order_relaxed);
    }
    static void draw(const Object& object) { drawn_.store(&object, std::memory_order_relaxed); }

private:
    static inline std::atomic<std::uint64_t> stretch_{0};
    static inline std::atomic<FramePhase> phase_{FramePhase::between};
    static inline std::atomic<const Object*> drawn_{nullptr};
};

/// Marks the phase for as long as it lives, and then the one before.
class FramePhaseScope {
public:
    explicit FramePhaseScope(FramePhase phase) : before_(FrameProgress::phase()) {
        FrameProgress::enter(phase);
    }
    FramePhaseScope(const FramePhaseScope&) = delete;
    FramePhaseScope& operator=(const FramePhaseScope&) = delete;
    ~FramePhaseScope() { FrameProgress::enter(before_); }

private:
    FramePhase before_;
};

}  // namespace engine
