#pragma once

#include "core/Game.h"
#include "platform/JavaBridge.h"

namespace poyorin {

/// The icon ads and the wall of the second ad network, GameFeat, which exists only on Android.
class otherAdManager : public Component {
public:
    // In pixels, on a screen at least 1980 wide.
    int gameFeatIconSizeXY = 140;
    int gameFeatIconYOffset = 0;
    int gameFeatMarginRight = 30;
    int gameFeatIconStartY = 175;
    /// The top of the last icon that was placed.
    int gameFeatIconY = 0;

    /// Sets the SDK up and lays three icons out down the right edge of the screen.
    void adInit();
    void gameFeatInt();
    /// True hides the icons.
    void gameFeatIconSetActive(bool flag);
    void showWall();

private:
    void onPause(bool paused) override;
    void scaleLayout(int screenWidth);
    /// Passes the activity ahead of the arguments. Does nothing before the SDK is set up.
    void callPlugin(const std::string& method, platform::JavaArguments arguments = {}) const;

    platform::JavaObject activity;
};

}  // namespace poyorin
