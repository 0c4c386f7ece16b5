/*
 * Sets up the desktop's services and, frame by frame, turns SDL's events into input for the game.
 * `pollEvents` drains the queue through `handle`, which passes window events on to `handleWindow`;
 * the flags set there decide whether the next call sleeps as in the background. `awaitFrame` paces
 * the frames apart from the events, by a due time of its own.
 */
#include "platform/desktop/DesktopHost.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/Log.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/LibPngCodec.h"
#include "platform/desktop/LoggedJavaBridge.h"
#include "platform/desktop/PangoTypesetter.h"
#include "platform/desktop/SdlAudioOut.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/ThreadWorker.h"

namespace platform::desktop {
namespace {

using Kind = InputEvent::Kind;

// Masking to 24 bits keeps a finger within 1 to 16777216, which fits an int and never meets the
// mouse's 0.
int pointerFor(SDL_FingerID finger) {
    // The mouse is pointer 0.
    return 1 + int(finger & 0xffffff);
}

}  // namespace

DesktopHost::DesktopHost(const DesktopOptions& options, const DataFolderLock& lock)
    : display_(services_.provide<Display, SdlDisplay>(SdlDisplay::Mode::window)),
      links_(services_.provide<Links, DesktopLinks>(lock, options.link)) {
    // Comes before `CurlHttp`, which keeps a reference to it for its time-outs.
    const auto& clock = services_.provide<Clock, SystemClock>();
    services_.provide<Http, CurlHttp>(clock);
    services_.provide<JavaBridge, LoggedJavaBridge>();
    services_.provide<Typesetter, PangoTypesetter>();
    services_.provide<AudioOut, SdlAudioOut>();
    const auto& device = services_.provide<Device, DesktopDevice>(options, display_.window());
    const auto& files = services_.provide<Files, DiskFiles>();
    const auto& codec = services_.provide<PngCodec, LibPngCodec>();
    // After the files, so that it has ended before they go: its jobs write the cache.
    services_.provide<Worker, ThreadWorker>();

    const std::string iconFile = device.facts().assetFolder + "/app/icon.png";
    // The window does without an icon when the file is absent; a picture that cannot be decoded is
    // only logged.
    if (!files.exists(iconFile)) return;
    try {
        display_.setIcon(codec.decode(files.read(iconFile)));
    } catch (const PictureError& error) {
        logError("The window's icon {} {}", iconFile, error.what());
    }
}

std::vector<InputEvent> DesktopHost::pollEvents() {
    // Signals and links wake nobody, so the sleep has to end now and then.
    constexpr int backgroundNapMillis = 250;
    std::vector<InputEvent> input;
    SDL_Event event;
    if (isInBackground()) {
        // The wait takes one event out of the queue, so it has to be handled here; the loop below
        // gets the rest.
        if (SDL_WaitEventTimeout(&event, backgroundNapMillis) != 0) handle(event, input);
        links_.poll();
    }
    while (SDL_PollEvent(&event) != 0) handle(event, input);

    if (links_.takeArrival()) {
        // `isMinimized_` is left alone: it changes when SDL reports that the window was restored.
        hasFollowedLink_ = false;
        SDL_RestoreWindow(display_.window());
        SDL_RaiseWindow(display_.window());
    }
    return input;
}

void DesktopHost::handle(const SDL_Event& event, std::vector<InputEvent>& input) {
    const auto addFinger = [&](Kind kind) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        // Touchpads report fingers too, but those are not places on the window.
        if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        input.push_back(
            {kind, display_.toScreen({finger.x, finger.y}), pointerFor(finger.fingerId)});
    };
    const auto addButton = [&](Kind kind) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        const Vec2 position = mouseToScreen(event.button.x, event.button.y);
        // A release counts wherever it happens, so that a press begun on the screen gets its end
        // after the mouse has left it.
        if (kind == Kind::up || screenRect.contains(position)) input.push_back({kind, position});
    };
    switch (event.type) {
        case SDL_QUIT: isClosing_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window.event); break;
        case SDL_FINGERDOWN: addFinger(Kind::down); break;
        case SDL_FINGERMOTION: addFinger(Kind::move); break;
        case SDL_FINGERUP: addFinger(Kind::up); break;
        case SDL_MOUSEBUTTONDOWN: addButton(Kind::down); break;
        case SDL_MOUSEBUTTONUP: addButton(Kind::up); break;
        case SDL_MOUSEMOTION:
            input.push_back({Kind::move, mouseToScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEWHEEL:
            input.push_back({Kind::wheel, mouseToScreen(event.wheel.mouseX, event.wheel.mouseY), 0,
                             event.wheel.preciseY});
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) input.push_back({Kind::backKey, {}});
            break;
        default: break;
    }
}

void DesktopHost::handleWindow(int happening) {
    switch (happening) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: isMinimized_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: isMinimized_ = false; break;
        // Losing the focus counts as going to the background only soon after a link was opened;
        // otherwise the game stays in the foreground.
        case SDL_WINDOWEVENT_FOCUS_LOST: hasFollowedLink_ = links_.hasJustOpened(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: hasFollowedLink_ = false; break;
        default: break;
    }
}

Vec2 DesktopHost::mouseToScreen(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(display_.window(), &width, &height);
    // Fractions of the window, as SDL gives for fingers: x 200 in a width of 800 is 0.25.
    return display_.toScreen({float(x) / float(width), float(y) / float(height)});
}

// At 50 frames a second the period is 0.02. With a frame due at 10.00, waking at 10.005 makes the
// next one due at 10.02, and waking at 10.03 makes it due at 10.04.
double DesktopHost::awaitFrame(int framesPerSecond) {
    const SystemClock clock;
    const double period = 1.0 / framesPerSecond;
    std::this_thread::sleep_for(std::chrono::duration<double>(frameDue_ - clock.steadySeconds()));
    const double now = clock.steadySeconds();
    // Keeps the beat when a frame is a little late, and starts afresh when it is very late.
    frameDue_ = std::max(frameDue_, now - period / 2) + period;
    return now - std::exchange(lastFrame_, now);
}

}  // namespace platform::desktop
