/*
 * Drives the ad SDK through its Java plugin. adInit fits the layout to the screen, sets the SDK up
 * through gameFeatInt, then places three icons and loads them. Static plugin calls go through
 * callPlugin, while showWall creates a Java object of its own and fetches the activity itself.
 */
#include "ads/otherAdManager.h"

#include <cmath>

#include "platform/Display.h"

namespace poyorin {
namespace {

constexpr const char* plugin = "GameFeatPlugin";
constexpr const char* appController = "GameFeatAppController";

platform::JavaBridge& java() {
    return app().service<platform::JavaBridge>();
}

}  // namespace

void otherAdManager::adInit() {
    constexpr int iconCount = 3;
    const float pixelScale = app().service<platform::Display>().pixelScale();
    const int screenWidth = int(std::lround(screenSize.x * pixelScale));
    // Has to come before size and the margin are read, since it changes the fields in place.
    scaleLayout(screenWidth);
    const int size = gameFeatIconSizeXY;
    const int gameFeatIconStartX = screenWidth - size - gameFeatMarginRight;

    gameFeatInt();
    for (int icon = 0; icon < iconCount; ++icon) {
        // At full size the tops are 175, 315 and 455, all at x = 1980 - 140 - 30 = 1810.
        gameFeatIconY += gameFeatIconYOffset + (icon == 0 ? gameFeatIconStartY : size);
        callPlugin("setIconAd", {size, size, gameFeatIconStartX, gameFeatIconY});
    }
    callPlugin("loadIconAd");
}

void otherAdManager::gameFeatInt() {
    // Must precede the calls below, which callPlugin drops while activity is empty.
    activity = java().currentActivity();
    callPlugin("activateGF", {false, true, false});
    callPlugin("setIconTextDisplay", {false});
    callPlugin("initIconAd");
}

void otherAdManager::gameFeatIconSetActive(bool flag) {
    callPlugin(flag ? "invisibleIconAd" : "visibleIconAd");
}

void otherAdManager::showWall() {
    java().call(java().create(appController), "show", {java().currentActivity()});
}

void otherAdManager::onPause(bool paused) {
    if (paused) {
        callPlugin("stopIconAd");
    } else {
        gameFeatInt();
    }
}

void otherAdManager::scaleLayout(int screenWidth) {
    constexpr int fullWidth = 1980;
    if (screenWidth >= fullWidth) return;
    // Multiplies before dividing, since screenWidth / fullWidth alone would be 0. On a screen 1080
    // wide, 140 becomes 76, 30 becomes 16 and 175 becomes 95.
    for (int* length :
         {&gameFeatIconSizeXY, &gameFeatIconYOffset, &gameFeatMarginRight, &gameFeatIconStartY}) {
        *length = *length * screenWidth / fullWidth;
    }
}

void otherAdManager::callPlugin(const std::string& method,
                                platform::JavaArguments arguments) const {
    if (!activity) return;
    arguments.emplace(arguments.begin(), activity);
    java().callStatic(plugin, method, arguments);
}

}  // namespace poyorin
