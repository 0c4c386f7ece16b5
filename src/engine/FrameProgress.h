#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Object;

/// What the main thread is busy with: what it does outside frames, then the parts of a frame in
/// the order played.
enum class FramePhase : std::uint8_t {
    /// The host's own work between frames.
    between,
    /// The host waiting for what comes from outside the program, such as a script being typed,
    /// which takes as long as it takes.
    waiting,
    /// Making an application and setting up its first scene.
    starting,
    /// Building a scene, inside a frame or outside one.
    loading,
    update,
    routines,
    drawing,
    physics,
    tidying,
    saving
};

std::string_view nameOf(FramePhase phase);

/// Whether the phase is a part of a frame.
constexpr bool isInFrame(FramePhase phase) {
    return phase >= FramePhase::update;
}

/// What the main thread is busy with, for a watchdog on another thread: a frame that never ends
/// can only be seen from outside. Unlike the rest of the engine's state it is one for the whole
/// process, so that a watchdog outlives every run of the game it watches.
class FrameProgress {
public:
    /// What the main thread does, and a count of the stretches of work it has begun, so that a
    /// watchdog tells a long stretch from many short ones. A frame is one stretch; each thing done
    /// outside frames is one of its own. The two are read at once, so that a phase is never taken
    /// for a part of the stretch before it.
    struct Moment {
        std::uint64_t stretch;
        FramePhase phase;
    };
    static Moment now() { return unpack(moment_.load(std::memory_order_relaxed)); }
    static std::uint64_t stretch() { return now().stretch; }
    static FramePhase phase() { return now().phase; }
    /// The object last drawn, which is only safe to look at while the main thread is stuck.
    static const Object* drawn() { return drawn_.load(std::memory_order_relaxed); }
    /// The name of the scene last loaded, under the same condition.
    static const std::string* scene() { return scene_.load(std::memory_order_relaxed); }

    /// Called by the main thread alone, so a load and a store will do.
    static void enter(FramePhase phase) {
        Moment moment = now();
        if (!isInFrame(moment.phase) || !isInFrame(phase)) ++moment.stretch;
        moment.phase = phase;
        moment_.store(pack(moment), std::memory_order_relaxed);
        drawn_.store(nullptr, std::memory_order_relaxed);
    }
    static void draw(const Object& object) { drawn_.store(&object, std::memory_order_relaxed); }
    /// `name` must outlive the load.
    static void load(const std::string& name) {
        scene_.store(&name, std::memory_order_relaxed);
        enter(FramePhase::loading);
    }

private:
    static constexpr int phaseBits = 8;

    static constexpr std::uint64_t pack(Moment moment) {
        return moment.stretch << phaseBits | std::uint64_t(moment.phase);
    }
    static constexpr Moment unpack(std::uint64_t packed) {
        return {packed >> phaseBits, FramePhase(packed & ((1U << phaseBits) - 1))};
    }

    static inline std::atomic<std::uint64_t> moment_{pack({0, FramePhase::between})};
    static inline std::atomic<const Object*> drawn_{nullptr};
    static inline std::atomic<const std::string*> scene_{nullptr};
};

/// Marks the phase for as long as it lives, and then the one before.
class FramePhaseScope {
public:
    explicit FramePhaseScope(FramePhase phase) : before_(FrameProgress::phase()) {
        FrameProgress::enter(phase);
    }
    /// Marks the loading of a scene, whose name must outlive the scope.
    explicit FramePhaseScope(const std::string& scene) : before_(FrameProgress::phase()) {
        FrameProgress::load(scene);
    }
    FramePhaseScope(const FramePhaseScope&) = delete;
    FramePhaseScope& operator=(const FramePhaseScope&) = delete;
    ~FramePhaseScope() { FrameProgress::enter(before_); }

private:
    FramePhase before_;
};

}  // namespace engine
