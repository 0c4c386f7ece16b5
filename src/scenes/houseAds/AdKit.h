#pragma once

#include "VnAds/views/WallView.h"
#include "scenes/kit/Kit.h"

/// The pieces that the screens of the house ads and of the offer wall share.
namespace poyorin::adKit {

namespace line {
inline constexpr int moreGames = 550;
inline constexpr int get = 551;
inline constexpr int ad = 552;
inline constexpr int aboutAds = 553;
inline constexpr int aboutAdsText = 554;
inline constexpr int ok = 555;
inline constexpr int installBonus = 556;
inline constexpr int ourPicks = 557;
inline constexpr int seeAll = 558;
inline constexpr int takeALook = 559;
inline constexpr int recommended = 560;
}  // namespace line

inline constexpr Vec2 wallSize{920, 600};
inline constexpr Vec2 iconSize{116, 116};

/// Makes `root` a dimmed backdrop that takes every tap, and returns the window on it.
Object& screen(Object& root, std::string name, Vec2 windowSize);
/// Has the back key press this button for as long as it is shown.
Button& onBackKey(Button& button);
/// The round close button on a window's corner, which the back key presses too.
Button& closeButton(Object& window);
/// A button with a line of the text table on it.
Button& lineButton(Object& parent, std::string name, kit::Tone tone, Vec2 size, int line);
/// The green button named "close" at the foot of a dialog.
Button& okButton(Object& window);

/// The scrolling list of a wall, `top` below the window's upper edge. Returns the rows' parent.
Object& wallList(Object& window, float top);
/// Gives a wall's row all but the label of its button.
void dressRow(Vornelli::Ads::AppRow& row, kit::Tone buttonTone);

void addHouseAdTemplates();
void addOfferWallTemplates();

}  // namespace poyorin::adKit
