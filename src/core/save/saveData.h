#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "core/enums.h"

namespace poyorin {

/// Game rules depend on the order of a saved map, which is the order of insertion.
template <class Value>
using IdMap = tsl::ordered_map<int, Value>;
/// The keys are what the player has; a value is true until they have seen its "new" badge.
using OwnedMap = IdMap<bool>;
using SituationMap = IdMap<itemSituation>;
using GoalMap = tsl::ordered_map<levelDataGoal, int>;

/// The player's progress. Files hold the fields by position: add new ones at the end, here and in
/// SaveFields.h, and remove none.
struct saveData {
    OwnedMap hasChara;
    /// Whether sharing a character's comic has been paid for.
    IdMap<bool> endShareChara;
    /// The number of each of the first ten characters' comics.
    std::vector<int> mangaIndex;
    /// How many of each character are on the field; there is no entry for none.
    IdMap<int> hasCharaField;
    /// The characters that may come: the first one, and those that the placed toys draw.
    std::vector<int> setPositionCanDoCharaID;
    int totalCharaCount = 0;
    OwnedMap hasItem;
    SituationMap itemSituation;
    OwnedMap hasItemFor2;
    SituationMap itemSituationFor2;
    OwnedMap hasFood;
    SituationMap foodSituation;
    OwnedMap hasStory;
    /// From toy spot to the toy that stands there.
    IdMap<int> hasItemPos;
    IdMap<int> beforeHasPosCount;
    int money = 0;
    /// The count reached for each goal of this level.
    GoalMap levelGoalCount;
    /// Each goal's row in the level table; `complete` gives the row that closes the level.
    GoalMap levelAryIndex;
    /// The closing row of a level whose pop-up is still owed, or -1.
    int showLevelUpStory = -1;
    int nowLevel = 0;
    /// 0 marks a record that was never set up.
    int tableCount = 0;
    /// The portions left on the tables at the last pause.
    int beforeHasFoodCount = 0;
    /// The wallpaper in use; empty for none.
    std::string roomSpriteName;
    /// The number of field expansions.
    int moveAndZoom = 0;
    /// Seconds that the wallpaper adds to every flyer.
    int roomAddFlyerTime = 0;
    /// Flyer tickets in stock.
    int buyFlyerCount = 0;
    std::vector<std::string> tsd;
    /// How often the game has been opened.
    int openCloseApp = 1;
    bool finishFirstStory = false;
    /// How far the tutorial's step about empty plates has got.
    int noGohan = 0;
    /// The tutorial is still running.
    bool hasTutorial = true;
    bool setCushionAfterHasChara = false;
    bool endSocialShare = false;
    bool endReview = false;
    bool showSecondStoryBtn = false;
    bool showSecondStory = false;
    /// The side button offers coins for a share.
    bool shareSpecialBtn = false;
    bool shareSpecial = false;
    /// The side button offers coins for a review.
    bool hyoukaSpecialBtn = false;
    bool hyoukaSpecial = false;
    bool showFlyerBtn = false;
    /// Seconds gathered towards the next present.
    int presentTime = 0;
    int test = 0;
    int algorithmCoreCount = 0;

    bool operator==(const saveData&) const = default;
};

/// The clocks that go on between two runs. A count-down is positive while it runs, passes -1 and
/// -2 once it has run out, and then rests at 0.
struct systemData {
    /// The moment of the last pause (see TimeStamp.h); empty once the time away has been taken.
    std::string closeAppTime;
    /// Until the next free flyer may start.
    int freeFlayerTime = 0;
    /// Left of a free flyer and of a ticket flyer.
    int freeAddCharaTime = 0;
    int buyAddCharaTime = 0;
    bool isSaveSuccess = true;

    bool operator==(const systemData&) const = default;
};

}  // namespace poyorin
