// The data manager's level goals, and the unlocks that they pay.

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "core/util/Saturating.h"
#include "field/fieldSean.h"
#include "social/analytics/Analytics.h"
#include "ui/comments/commentManager.h"

namespace poyorin {
namespace {

/// The closing row of the first level. Whoever gets past it needs no more tutorial.
constexpr int lastTutorialRow = 3;
constexpr double wallpaperHintDelay = 4;
constexpr double celebrationDelay = 5;

void logNoSuchContent() {
    logError("このcontentsTypeがなくてセーブできないよ");
}

// An id that is already owned keeps its situation, so a repeated unlock cannot put a thing in use
// back on sale. The `true` marks it as new.
bool putOnSale(OwnedMap& owned, SituationMap& situations, int id) {
    if (!owned.try_emplace(id, true).second) return false;
    situations[id] = itemSituation::SALE;
    return true;
}

/// Empty for a type that is not reported.
std::string goodsKindName(int type) {
    switch (type) {
        case GoodsRow::table: return "table";
        case GoodsRow::wallpaper: return "room";
        case GoodsRow::expansion: return "field";
        default: return "";
    }
}

void reportUnlock(contentsType kind, int id, const status_itemFor2& goods) {
    // An item2 id must be a row of the goods table, because its type decides the name reported.
    const std::string kindName = kind == contentsType::item2 ? goodsKindName(goods.row(id).type)
                                                             : dataManager::resoucePath(kind);
    // Stories are numbered from 0 in the record but from 1 in the reports: id 0 is sent as "1".
    const int number = kind == contentsType::story ? id + 1 : id;
    if (!kindName.empty()) Analytics::unlockItem(kindName, std::to_string(number));
}

/// Every goal has a row and a count, and the level has its closing row.
bool areGoalsInOrder(const saveData& save) {
    const auto hasRow = [&](const auto& goal) {
        return goal.first != levelDataGoal::complete && save.levelAryIndex.contains(goal.first);
    };
    // Three counted goals need four rows, the fourth being the closing one. Together the tests
    // ensure that the lookups with at() in checkLevelUp and completeLevel find their key.
    return !save.levelGoalCount.empty() && save.levelAryIndex.contains(levelDataGoal::complete) &&
           save.levelAryIndex.size() == save.levelGoalCount.size() + 1 &&
           std::ranges::all_of(save.levelGoalCount, hasRow);
}

}  // namespace

void dataManager::checkLevelUp(levelDataGoal type, int count, bool isAdd) {
    const auto isReached = [this](const auto& goal) {
        return goal.second >= levelState->row(saveObj.levelAryIndex.at(goal.first)).count;
    };
    const auto goal = saveObj.levelGoalCount.find(type);
    // Ignores goals that this level does not have and those already reached, so a reward is not
    // paid twice.
    if (goal == saveObj.levelGoalCount.end() || isReached(*goal)) return;
    // The sum is formed in 64 bits, since adding two large ints could overflow before saturated()
    // sees the result.
    saveObj.levelGoalCount[type] = isAdd ? saturated(std::int64_t(goal->second) + count) : count;
    if (!isReached(*goal)) return;

    // Decided now, because a listener may report progress in its turn.
    const bool wasLastGoal = std::ranges::all_of(saveObj.levelGoalCount, isReached);
    const int row = saveObj.levelAryIndex.at(type);
    // A single goal pays only the first reward of its row; the closing row pays all of its own.
    grant(levelState->row(row), 0);
    // A goal is reached only once, so nothing that fails on the screen may hold the level back.
    guarded("Level goal", [&] { gameManager::instance->levelStateEvent(type, row); });
    // Must come last: it rebuilds both goal maps, after which `goal` is no longer valid.
    if (wasLastGoal) completeLevel();
}

void dataManager::completeLevel() {
    const int closingIndex = saveObj.levelAryIndex.at(levelDataGoal::complete);
    const LevelRow& closing = levelState->row(closingIndex);
    saveObj.nowLevel = closing.level;
    // Each reward has its own guard inside grant, so one that fails does not cost the player the
    // others.
    for (std::size_t reward = 0; reward < closing.release.size(); ++reward) grant(closing, reward);

    guarded("Level up", [&] {
        gameManager& game = *gameManager::instance;
        // In a table of 12 rows, closing row 11 reports `complete` and any earlier one `awake`.
        const bool isLast = closingIndex == levelState->size() - 1;
        game.levelUpEvent(isLast ? levelUpState::complete : levelUpState::awake, closingIndex);
        Analytics::levelUp(closing.level);
        if (closingIndex == lastTutorialRow) game.tutorial(tutorialType::endTutorial, 0);
    });
    // Kept outside the guard above, so that the next goals do not depend on the screen or the
    // analytics.
    setUpGoals(closingIndex + 1, [this](levelDataGoal goal) { return carriedOverCount(goal); });
}

void dataManager::bootstrapGoals() {
    if (areGoalsInOrder(saveObj)) return;
    const auto& rows = levelState->param;
    // nowLevel is the last level completed, so play resumes at the first row above it. With rows
    // of levels 1, 1, 1, 2, 2 and nowLevel 1, that is row 3. The search needs rows sorted by
    // level.
    const auto first = std::ranges::upper_bound(rows, saveObj.nowLevel, {}, &LevelRow::level);
    // Of a level that is only partly broken, the goals that are whole keep their counts.
    const GoalMap oldCounts = saveObj.levelGoalCount;
    // Copied like the counts, because setUpGoals clears both maps before it asks for the first
    // starting count.
    const GoalMap oldRows = saveObj.levelAryIndex;
    setUpGoals(int(first - rows.begin()), [&](levelDataGoal goal) {
        // `first` can be read here because this runs only for a row that exists; past the last
        // level, setUpGoals does not call it. The old row numbers were checked against the table
        // by dropUnknownContent.
        const bool isWhole = oldCounts.contains(goal) && oldRows.contains(goal) &&
                             levelState->row(oldRows.at(goal)).level == first->level;
        if (isWhole) return oldCounts.at(goal);
        // Tables already owned count towards the goal, while other goals that were not whole start
        // at 0.
        return goal == levelDataGoal::table ? saveObj.tableCount : 0;
    });
}

// Takes rows from `firstRow` up to and including the next closing row, which gets an index but no
// count. When no rows are left, both maps stay empty and checkLevelUp has nothing to do.
void dataManager::setUpGoals(int firstRow, const std::function<int(levelDataGoal)>& startingCount) {
    saveObj.levelGoalCount.clear();
    saveObj.levelAryIndex.clear();
    for (int row = firstRow; levelState->has(row); ++row) {
        const levelDataGoal goal = levelState->row(row).goal;
        saveObj.levelAryIndex[goal] = row;
        if (goal == levelDataGoal::complete) return;
        saveObj.levelGoalCount[goal] = startingCount(goal);
    }
}

int dataManager::carriedOverCount(levelDataGoal goal) {
    switch (goal) {
        // The character that a new player starts with does not count: holding four gives 3.
        case levelDataGoal::reaChara: return int(saveObj.hasChara.size()) - 1;
        case levelDataGoal::table: return saveObj.tableCount;
        case levelDataGoal::room: {
            bool isKnown = false;
            // Working out this count can also start the hint, so it should be asked for once per
            // level. bootstrapGoals has its own counts, and loading a save therefore shows no hint
            // from here.
            const int rank = wallpaperRank(isKnown);
            // A wallpaper that the table no longer has gets no hint about the next one.
            if (isKnown) {
                run(fieldSean::delay(wallpaperHintDelay, [] {
                    commentManager::instance->setAndShowTxt(poyorinLangs::HINT.load(), 0, nullptr);
                }));
            }
            return rank;
        }
        default: return 0;
    }
}

// The rank is the position among the wallpaper rows, from 1: the third one gives 3. No wallpaper
// gives 0 and counts as known. An unknown name gives the number of wallpapers, with `isKnown`
// false.
int dataManager::wallpaperRank(bool& isKnown) const {
    isKnown = saveObj.roomSpriteName.empty();
    if (isKnown) return 0;
    int rank = 0;
    for (const GoodsRow& row : itemStateFor2->param) {
        if (row.type != GoodsRow::wallpaper) continue;
        ++rank;
        if (row.spriteImg == saveObj.roomSpriteName) {
            isKnown = true;
            break;
        }
    }
    return rank;
}

void dataManager::grant(const LevelRow& row, std::size_t reward) {
    if (reward >= row.release.size()) return;
    guarded("Level reward", [&] {
        // `release` and `release_count` run in parallel. Should the second be shorter, at() throws
        // inside the guard instead of reading past the end.
        comvertToContentsTypeAndAddItemData(row.release[reward], row.release_count.at(reward));
    });
}

void dataManager::comvertToContentsTypeAndAddItemData(levelDataGoal type, int contentID) {
    switch (type) {
        case levelDataGoal::food: addItemData(contentsType::food, contentID); break;
        case levelDataGoal::item: addItemData(contentsType::item, contentID); break;
        case levelDataGoal::story: addItemData(contentsType::story, contentID); break;
        case levelDataGoal::money: addItemData(contentsType::money, contentID); break;
        // Tables, field expansions and wallpapers share the one goods table, so all three unlock
        // as item2.
        case levelDataGoal::table:
        case levelDataGoal::field:
        case levelDataGoal::room: addItemData(contentsType::item2, contentID); break;
        // An empty reward is a valid entry and is not logged.
        case levelDataGoal::empty: break;
        default: logNoSuchContent();
    }
}

bool dataManager::addItemData(contentsType newType, int contentID) {
    // Money is an amount, not an id: it is paid each time and skips the ownership check, the event
    // and the report.
    if (newType == contentsType::money) {
        gameManager::instance->addAndShowMoney(contentID, false);
        return true;
    }
    // Something already owned, or a kind that cannot be unlocked, ends here without an event or a
    // report.
    if (!unlock(newType, contentID)) return false;
    // The fix-ups after an update unlock before there is a game manager, or anyone to listen.
    if (gameManager::instance) gameManager::instance->newEvent(newType, contentID, true);
    reportUnlock(newType, contentID, *itemStateFor2);
    return true;
}

bool dataManager::unlock(contentsType kind, int id) {
    saveData& record = saveObj;
    switch (kind) {
        case contentsType::item: return putOnSale(record.hasItem, record.itemSituation, id);
        case contentsType::item2:
            return putOnSale(record.hasItemFor2, record.itemSituationFor2, id);
        case contentsType::food: return putOnSale(record.hasFood, record.foodSituation, id);
        case contentsType::chara:
            if (!record.hasChara.try_emplace(id, true).second) return false;
            // Only a newly added character gets this far, so a repeated unlock of a full set does
            // not start the celebration again.
            if (int(record.hasChara.size()) == charaState->size()) run(LoadCompleteObject());
            return true;
        case contentsType::story:
            // This comes before the insertion, so it also happens when the story is already owned.
            if (id == gameManager::sharaServiceSecondStoryID && record.showSecondStoryBtn) {
                gameManager::instance->uCanWatchSecondStoryBtn_neverShow();
            }
            return record.hasStory.try_emplace(id, true).second;
        default: logNoSuchContent(); return false;
    }
}

Routine dataManager::LoadCompleteObject() {
    co_await seconds(celebrationDelay);
    completeObjWrap->setActive(true);
    const Template celebration = loadTemplate(contentsType::empty, "completeObj");
    // loadTemplate logs a missing template; the parent is then left active without the celebration
    // in it.
    if (celebration) instantiate(celebration, completeObjWrap.get());
}

}  // namespace poyorin
