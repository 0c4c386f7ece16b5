/*
 * Names the ids 300 to 323, which panel code passes to `kit::line`, `kit::heading` or
 * `panelFrame`; a number changed here without its entry in the table makes a label show another
 * text.
 */
#pragma once

/// The ids of the lines in assets/translated/txt/panels.json.
namespace poyorin::panelLine {

inline constexpr int isNew = 300;
inline constexpr int store = 301;
inline constexpr int friends = 302;
inline constexpr int stories = 303;
inline constexpr int flyers = 304;
inline constexpr int goals = 305;
inline constexpr int shop = 306;
inline constexpr int myToys = 307;
inline constexpr int toys = 308;
inline constexpr int foodAndGarden = 309;
inline constexpr int myToysHint = 310;
inline constexpr int noToysYet = 311;
inline constexpr int placed = 312;
inline constexpr int whoComesToPlay = 313;
inline constexpr int notEnoughCoins = 314;
inline constexpr int placeIndoors = 315;
inline constexpr int placeOutdoors = 316;
inline constexpr int needsMeadow = 317;
inline constexpr int cancel = 318;
inline constexpr int ads = 319;
inline constexpr int friendsHint = 320;
// This and `eachGuestPays` are the captions of the fact strips in the friend and food pop-ups.
inline constexpr int favouriteToy = 321;
inline constexpr int eachGuestPays = 322;
inline constexpr int stored = 323;

}  // namespace poyorin::panelLine
