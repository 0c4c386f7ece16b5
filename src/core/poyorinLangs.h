#pragma once

#include <array>
#include <string>

#include "VornelliLangManager/langMeta.h"

/// The lines of the text table that the game's code reads, grouped by screen. The ids are the
/// contract with assets/translated/txt/.
namespace poyorin::poyorinLangs {

/// The amount with its thousands marked, then the word for coins: "3,000 coins".
std::string coinsText(long long amount);

/// Names a line. Its loader is made on first use and ends with the application.
struct Key {
    int id;

    /// The line in the current language; empty when it is missing.
    std::string load() const;
};

inline constexpr Key YES{52};
inline constexpr Key NO{53};
inline constexpr Key CLOSE{73};
/// The single button of a notice that the player only takes in.
inline constexpr Key OK{149};
inline constexpr Key CLOSE_APP{112};
inline constexpr Key GAME_VER{27};
inline constexpr Key ITEM{1};
inline constexpr Key FOOD{2};
inline constexpr Key STORY{8};
inline constexpr Key HINT{138};
inline constexpr Key COINS{49};
inline constexpr Key HAS_COINS{108};
inline constexpr Key UP_FIELD{144};
inline constexpr Key UP_FIELD_MORE{145};
inline constexpr Key PLEASE_BUY_PREVIOUS{80};
inline constexpr Key CAN_YOU_BUY_OUT{147};
inline constexpr Key MAX_CHARA{83};
inline constexpr std::array<Vornelli::lang::langMeta, 2> STORY_BORD_SHARE{{{81}, {82}}};

namespace COMMENT {
inline constexpr Key TABLE_BUY{132};
inline constexpr Key TABLE_BUY2{133};
inline constexpr Key BUY_ROOM{134};
inline constexpr Key OUT_SIDE{135};
inline constexpr Key OUT_SIDE2{136};
inline constexpr Key BUY_FOOD{137};
inline constexpr Key STORY_FIRST{86};
inline constexpr Key STORY_LAST{87};
}  // namespace COMMENT

namespace COMPLETE {
inline constexpr Key MSG1{139};
inline constexpr Key NEXT{140};
inline constexpr Key MSG2{141};
inline constexpr Key MSG3{142};
inline constexpr Key MSG4{143};
}  // namespace COMPLETE

namespace FLYER_PANEL {
inline constexpr Key NOT_COME_REA_CHARA{51};
inline constexpr Key MAX_CHARA{54};
inline constexpr Key MAX_CHARA_BTN_YES{55};
inline constexpr Key MAX_CHARA_BTN_NO{56};
inline constexpr Key FREE_TIME{57};
inline constexpr Key FREE_TIME_BTN_USE{58};
inline constexpr Key FREE_TIME_BTN_NOT_USE{59};
inline constexpr Key BUY_BTN_BEFORE{17};
inline constexpr Key BUY_BTN_LAST{18};
}  // namespace FLYER_PANEL

namespace INTERNET_STATE {
inline constexpr Key NO_CONNECT{50};
inline constexpr Key ERR_UNKONW_MSG{100};
inline constexpr Key ERR_SCREENSHOT_MSG{99};
}  // namespace INTERNET_STATE

namespace ITEM_POP_UP {
inline constexpr Key IN_SIDE{124};
inline constexpr Key OUT_SIDE{125};
inline constexpr Key DID_YOU_BUY{146};
}  // namespace ITEM_POP_UP

namespace ITEM_POSITION {
inline constexpr Key CANT_SET_OUT_SIDE{130};
inline constexpr Key CANT_SET_IN_SIDE{131};
}  // namespace ITEM_POSITION

namespace LEVEL_PANEL {
inline constexpr Key ITEM{31};
inline constexpr Key TABLE{32};
inline constexpr Key FOOD{33};
inline constexpr Key FIELD{126};
inline constexpr Key ROOM{127};
inline constexpr Key FINAL_ITEM{34};
inline constexpr Key STORY{35};
inline constexpr Key Q_CHARA{36};
inline constexpr Key Q_VISITS{37};
inline constexpr Key Q_SERVINGS{38};
inline constexpr Key Q_REA_CHARA{39};
inline constexpr Key Q_BUY{40};
inline constexpr Key Q_TABLE{41};
inline constexpr Key Q_ADD{42};
inline constexpr Key Q_VIEW{43};
inline constexpr Key Q_ALL_CHARA{44};
inline constexpr Key Q_UNLOCK{45};
inline constexpr Key Q_BUY2{46};
inline constexpr Key Q_FIELD{128};
inline constexpr Key Q_ADD2{129};
inline constexpr Key FLYER{47};
inline constexpr Key Q_GIFTS{48};
}  // namespace LEVEL_PANEL

namespace LEVEL_POP_UP {
inline constexpr Key GORL_FIRST{60};
inline constexpr Key GORL_LAST{61};
inline constexpr Key ALL_GORL{62};
inline constexpr Key ITEM{63};
inline constexpr Key TABLE{64};
inline constexpr Key FOOD{65};
inline constexpr Key ROOM{67};
inline constexpr Key STORY{68};
inline constexpr Key FIELD{148};
inline constexpr Key LAST_STORY{69};
}  // namespace LEVEL_POP_UP

namespace MOVIE {
inline constexpr Key FIRST{101};
inline constexpr Key LAST{102};
inline constexpr Key YES{103};
inline constexpr Key NO{104};
inline constexpr Key GET{105};
}  // namespace MOVIE

namespace POP_UP {
inline constexpr Key SET{119};
inline constexpr Key BUY{120};
inline constexpr Key DELETE{121};
inline constexpr Key HAS{122};
}  // namespace POP_UP

namespace SHARE {
inline constexpr Key COIN{70};
inline constexpr Key COIN_BTN{71};
inline constexpr Key COIN_THX{72};
inline constexpr Key COIN_PROMO{74};
inline constexpr Key APP{75};
inline constexpr Key APP_BTN{76};
inline constexpr Key APP_THX{77};
inline constexpr Key APP_PROMO{78};
/// The game's title at the head of the default share text.
inline constexpr Key TITLE{150};
/// The captions of the ten share comics by comic number, for the languages that the shipped
/// captions do not serve.
inline constexpr std::array<Key, 10> CHARA_CAPTIONS{
    {{151}, {152}, {153}, {154}, {155}, {156}, {157}, {158}, {159}, {160}}};
}  // namespace SHARE

}  // namespace poyorin::poyorinLangs
