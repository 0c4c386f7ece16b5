#pragma once

#include "platform/Display.h"
#include "social/Social.h"

namespace social {

/// Captures the screen once, and ends with the delivery.
class ScreenshotMaker : public Component {
public:
    static constexpr const char* screenShotDefaultName = "playgamescreenshot";
    static constexpr double waitForFileTime = 7;

    /// With an empty path when the file could not be replaced; the maker then stays for a retry.
    Event<const std::string&> OnSaveScreenShot;
    Event<const platform::Bitmap&> OnScreenshotTextureReady;

    static ScreenshotMaker& Create();
    /// Into a PNG file in the persistent folder.
    void GetScreenshot() { run(captureToFile()); }
    void GetScreenshot_texture() { run(captureToTexture()); }

private:
    Routine captureToFile();
    Routine captureToTexture();
};

}  // namespace social
