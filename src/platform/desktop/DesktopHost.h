#pragma once

#include "platform/InputEvent.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/SdlDisplay.h"

union SDL_Event;

namespace platform::desktop {

/// The Linux desktop: a window, and every service that is real here.
class DesktopHost {
public:
    DesktopHost(const DesktopOptions& options, const DataFolderLock& lock);

    Services& services() { return services_; }

    /// Handles what has happened to the window and returns the player's input.
    /// In the background it sleeps until something happens.
    std::vector<InputEvent> pollEvents();
    /// Minimised, or left for a link that the game opened.
    bool isInBackground() const { return isMinimized_ || hasFollowedLink_; }
    /// The window was closed, or the process was asked to end.
    bool isClosing() const { return isClosing_; }

    /// Sleeps until the next frame is due and returns the seconds since the last one.
    double awaitFrame(int framesPerSecond);

private:
    void handle(const SDL_Event& event, std::vector<InputEvent>& input);
    void handleWindow(int happening);
    Vec2 mouseToScreen(int x, int y) const;

    Services services_;
    SdlDisplay& display_;
    DesktopLinks& links_;
    bool isMinimized_ = false;
    bool hasFollowedLink_ = false;
    bool isClosing_ = false;
    double lastFrame_ = 0;
    double frameDue_ = 0;
};

}  // namespace platform::desktop
