/*
 * Drives the frames and owns what lives as long as the run. `advance` polls the services, moves
 * the scenes on and updates the world; `settle` then steps the physics, buries objects and saves.
 * `playFrame` draws between the two, while `step` does not draw. States of each type sit in
 * `states_` by slot, and `slotsByAge_` remembers the order of their making for the destructor.
 */
#include "engine/Application.h"

#include "engine/FrameProgress.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "platform/AudioOut.h"
#include "platform/Links.h"

namespace engine {

Application::Application(platform::Services& host)
    : host_(host), clock_(*host.find<platform::Clock>()), device_(*host.find<platform::Device>()) {
    current = this;
}

Application::~Application() {
    // The world goes first, while states and services still exist, and `current` is cleared last,
    // so destructors can still call `app()`.
    world_.clear();
    standIns_ = std::make_unique<platform::Services>();
    // Youngest first: a state may use those that were there when it was made.
    while (!slotsByAge_.empty()) {
        const auto state = std::move(states_[slotsByAge_.back()]);
        slotsByAge_.pop_back();
    }
    current = nullptr;
}

bool Application::openUrl(const std::string& url) const {
    return service<platform::Links>().open(url);
}

Scenes& Application::scenes() {
    return state<Scenes>();
}

void Application::step(double elapsedSeconds) {
    advance(elapsedSeconds);
    settle();
    FrameProgress::enter(FramePhase::between);
}

void Application::playFrame(double elapsedSeconds) {
    advance(elapsedSeconds);
    auto& display = service<platform::Display>();
    render(display, Lateness::allowed);
    display.submit();
    settle();
    FrameProgress::enter(FramePhase::drawing);
    display.present();
    FrameProgress::enter(FramePhase::between);
}

void Application::advance(double elapsedSeconds) {
    constexpr double longestFrame = 0.05;
    FrameProgress::enter(FramePhase::update);
    // After a hitch of 0.2 seconds the game moves on by only 0.05, so `time_` falls behind the
    // wall clock.
    frameTime_ = float(std::min(elapsedSeconds, longestFrame));
    time_ += frameTime_;
    ++frameCount_;

    guarded("A platform service", [this] {
        host_.poll();
        standIns_->poll();
    });
    scenes().advance();
    world_.startNewComponents();
    input().dispatch();
    world_.update();
}

void Application::settle() {
    FrameProgress::enter(FramePhase::physics);
    state<Physics>().step(frameTime_);
    FrameProgress::enter(FramePhase::tidying);
    world_.bury();
    FrameProgress::enter(FramePhase::saving);
    keyValueStore().save();
}

platform::Bitmap Application::captureScreen() {
    auto& display = service<platform::Display>();
    render(display, Lateness::forbidden);
    return display.capture();
}

void Application::setPaused(bool paused) {
    if (paused == paused_) return;
    // Pausing is when the game saves.
    const FramePhaseScope saving(FramePhase::saving);
    paused_ = paused;
    // A scene that has only just been loaded must not be paused half set up.
    world_.startNewComponents();
    if (paused) input().cancelPointers();
    service<platform::AudioOut>().setPaused(paused);
    world_.pause(paused);
    // Comes after the world has been told of the change, so that what its components wrote to the
    // store is saved too.
    keyValueStore().save();
}

void Application::throwMissingService(const std::type_info& type) {
    throw FatalError(fmt::format("The host has no service {}", type.name()));
}

std::size_t Application::nextStateSlot() {
    static std::size_t count = 0;
    return count++;
}

void Application::keepState(std::size_t slot, std::shared_ptr<void> state) {
    // Slot numbers outlive a run, so in a second one slot 5 may be filled before slot 3. The first
    // grows the list to 6, and `max` keeps the other from shrinking it.
    states_.resize(std::max(states_.size(), slot + 1));
    states_[slot] = std::move(state);
    slotsByAge_.push_back(slot);
}

}  // namespace engine
