/*
 * Names the two records and lists their fields once, so that code which walks a record need not
 * know its type. `forEachField` picks the list at compile time and hands the visitor a name and a
 * reference for one field after another. Since files hold fields by position, the order of the
 * calls is part of the file format: swapping two lines would put old values into the wrong fields.
 */
#pragma once

#include <string_view>
#include <type_traits>

#include "core/save/saveData.h"

namespace poyorin {

// The comparison is exact, so `Record` must come without const: `const saveData` would give
// "systemData". The back-ends build their file names from this text.
template <class Record>
inline constexpr std::string_view recordName =
    std::is_same_v<Record, saveData> ? "saveData" : "systemData";

// The name is the member's own spelling, so renaming a member changes what the visitor sees. The
// view points to a literal and may be kept; the field is passed as an lvalue, so a visitor can
// fill a record that is not const.
#define POYORIN_FIELD(field) visit(std::string_view(#field), record.field)

/// Calls `visit(name, field)` for each field of a record, in the order of the file.
template <class Record, class Visit>
void forEachField(Record& record, Visit visit) {
    // Adding const on both sides lets `saveData` and `const saveData` take the same branch. It has
    // to be `if constexpr`, because the branch not taken names members that the other record
    // lacks.
    if constexpr (std::is_same_v<const Record, const saveData>) {
        POYORIN_FIELD(hasChara);
        POYORIN_FIELD(endShareChara);
        POYORIN_FIELD(mangaIndex);
        POYORIN_FIELD(hasCharaField);
        POYORIN_FIELD(setPositionCanDoCharaID);
        POYORIN_FIELD(totalCharaCount);
        POYORIN_FIELD(hasItem);
        POYORIN_FIELD(itemSituation);
        POYORIN_FIELD(hasItemFor2);
        POYORIN_FIELD(itemSituationFor2);
        POYORIN_FIELD(hasFood);
        POYORIN_FIELD(foodSituation);
        POYORIN_FIELD(hasStory);
        POYORIN_FIELD(hasItemPos);
        POYORIN_FIELD(beforeHasPosCount);
        POYORIN_FIELD(money);
        POYORIN_FIELD(levelGoalCount);
        POYORIN_FIELD(levelAryIndex);
        POYORIN_FIELD(showLevelUpStory);
        POYORIN_FIELD(nowLevel);
        POYORIN_FIELD(tableCount);
        POYORIN_FIELD(beforeHasFoodCount);
        POYORIN_FIELD(roomSpriteName);
        POYORIN_FIELD(moveAndZoom);
        POYORIN_FIELD(roomAddFlyerTime);
        POYORIN_FIELD(buyFlyerCount);
        POYORIN_FIELD(tsd);
        POYORIN_FIELD(openCloseApp);
        POYORIN_FIELD(finishFirstStory);
        POYORIN_FIELD(noGohan);
        POYORIN_FIELD(hasTutorial);
        POYORIN_FIELD(setCushionAfterHasChara);
        POYORIN_FIELD(endSocialShare);
        POYORIN_FIELD(endReview);
        POYORIN_FIELD(showSecondStoryBtn);
        POYORIN_FIELD(showSecondStory);
        POYORIN_FIELD(shareSpecialBtn);
        POYORIN_FIELD(shareSpecial);
        POYORIN_FIELD(hyoukaSpecialBtn);
        POYORIN_FIELD(hyoukaSpecial);
        POYORIN_FIELD(showFlyerBtn);
        POYORIN_FIELD(presentTime);
        POYORIN_FIELD(test);
        POYORIN_FIELD(algorithmCoreCount);
    } else {
        POYORIN_FIELD(closeAppTime);
        POYORIN_FIELD(freeFlayerTime);
        POYORIN_FIELD(freeAddCharaTime);
        POYORIN_FIELD(buyAddCharaTime);
        POYORIN_FIELD(isSaveSuccess);
    }
}

#undef POYORIN_FIELD

}  // namespace poyorin
