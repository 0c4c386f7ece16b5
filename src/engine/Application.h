#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/World.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace platform {
struct Bitmap;
}

namespace engine {

class Scenes;

/// One run of the game on a host. There is one at a time, and all that the game keeps in memory
/// ends with it, so a test can quit and start again inside one process.
class Application {
public:
    explicit Application(platform::Services& host);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static bool exists() { return current != nullptr; }

    /// The host's implementation of a platform interface, or else the stand-in for it.
    template <class Interface>
    Interface& service() const {
        if (auto* found = host_.find<Interface>()) return *found;
        if (auto* found = standIns_->find<Interface>()) return *found;
        throwMissingService(typeid(Interface));
    }

    /// Services that the game draws in its own window, for hosts that lack the real ones.
    platform::Services& standIns() { return *standIns_; }
    const platform::Clock& clock() const { return clock_; }
    const platform::DeviceFacts& facts() const { return device_.facts(); }
    bool isNetworkReachable() const { return device_.isNetworkReachable(); }
    /// Opens a link in the browser, the store or another app.
    bool openUrl(const std::string& url) const;

    /// The one `T` of this run, made on first use. This is the home of every static.
    template <class T>
    T& state() {
        static const std::size_t slot = nextStateSlot();
        if (slot >= states_.size() || !states_[slot]) keepState(slot, std::make_shared<T>());
        return *static_cast<T*>(states_[slot].get());
    }

    World& world() { return world_; }
    Scenes& scenes();

    /// Seconds that the game has been in the foreground.
    double time() const { return time_; }
    float frameTime() const { return frameTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    int targetFrameRate = 60;

    /// Plays one frame.
    void step(double elapsedSeconds);
    /// Plays one frame and shows it, as the host's loop does. The frame is drawn once everything
    /// has been updated, and the physics and the tidying up run while the display draws it.
    void playFrame(double elapsedSeconds);
    /// Draws the frame into a bitmap.
    platform::Bitmap captureScreen();

    bool isPaused() const { return paused_; }
    void setPaused(bool paused);
    /// Asks the host to pause the game, so that it saves, and to end it.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

private:
    friend Application& app();

    /// The frame up to the physics, then the rest.
    void advance(double elapsedSeconds);
    void settle();

    [[noreturn]] static void throwMissingService(const std::type_info& type);
    static std::size_t nextStateSlot();
    void keepState(std::size_t slot, std::shared_ptr<void> state);

    static inline Application* current = nullptr;

    platform::Services& host_;
    const platform::Clock& clock_;
    platform::Device& device_;
    std::unique_ptr<platform::Services> standIns_ = std::make_unique<platform::Services>();
    std::vector<std::shared_ptr<void>> states_;
    std::vector<std::size_t> slotsByAge_;
    World world_;
    double time_ = 0;
    float frameTime_ = 0;
    std::uint64_t frameCount_ = 0;
    bool paused_ = false;
    bool quitting_ = false;
};

inline Application& app() {
    return *Application::current;
}

/// Seconds since the last frame, at most 0.05.
inline float frameTime() {
    return app().frameTime();
}

}  // namespace engine
