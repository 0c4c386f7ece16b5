#pragma once

#include <optional>

#include "engine/Application.h"
#include "platform/InputEvent.h"
#include "support/TestHost.h"

namespace support {

/// Runs an application on the test host and acts on it as a player can: through hit-tested input.
/// What cannot be done throws `std::runtime_error`.
///
/// A path is object names joined by "/", each anywhere below the one before, as in "store/close".
class Driver {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    explicit Driver(bool echoesLog = false) : host(echoesLog) {}
    virtual ~Driver() = default;

    TestHost host;
    /// What `step` plays; longer frames make long runs cheaper.
    double stepSeconds = frameSeconds;
    /// Every frame is drawn, and the pictures that a frame leaves out are let go at once, so
    /// that a long run tries drawing, and pictures going and coming back, as hard as play.
    bool drawsEveryFrame = false;
    /// Called after every frame.
    std::function<void()> afterFrame;

    /// Starts an application and calls `setUp` in it, to load a scene.
    void launch(std::function<void()> setUp);
    bool isRunning() const { return application_.has_value(); }
    /// Pauses, which saves, and ends the application.
    void quit();
    /// Ends the application without a pause, as a crash would.
    void kill() { application_.reset(); }
    /// Quits and launches again after some time.
    void restart(double secondsAway = 0);
    /// Spends some time in the background.
    void away(double seconds);

    void step(int frames = 1);
    /// Plays a frame as the game's own loop does, drawing it on the host's display.
    void playFrame();
    void wait(double seconds);
    /// Plays until `condition` holds; false when it still does not after `timeout` seconds.
    bool waitUntil(const std::function<bool()>& condition, double timeout = 30);

    /// The first active object at this path, or null.
    static engine::Object* findShown(std::string_view path);
    static bool isShown(std::string_view path) { return findShown(path) != nullptr; }
    /// Like `findShown`, but it throws in place of null.
    static engine::Object& shown(std::string_view path);
    /// The first active text on or below that object.
    static std::string textOf(std::string_view path);
    /// The paths of the active texts that overflow their box or lack a glyph.
    static std::vector<std::string> illegibleTexts();

    /// A point of the screen at which a press lands on the object, if there is one now.
    static std::optional<engine::Vec2> tapPoint(const engine::Object& target);
    /// Scrolls or pans to the object if need be, and taps it. Throws when something covers it.
    void tap(engine::Object& target);
    void tap(std::string_view path) { tap(shown(path)); }
    void tapAt(engine::Vec2 point);
    /// Comes to rest before lifting the finger, unless it `flings`.
    void drag(engine::Vec2 from, engine::Vec2 to, bool flings = false);
    /// A factor above 1 spreads the fingers.
    void pinch(engine::Vec2 center, float factor);
    void back();
    void send(const platform::InputEvent& event);

    /// Writes a PNG. It is blank unless the host draws.
    void screenshot(const std::string& file);

protected:
    /// Logs what is wrong with the frame that was just played.
    virtual void checkFrame() {}

private:
    void runFrame(bool isDrawn);
    void dragTowards(const engine::Object& target);

    std::function<void()> setUp_;
    std::optional<engine::Application> application_;
};

}  // namespace support
