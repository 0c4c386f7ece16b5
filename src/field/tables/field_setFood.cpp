/*
 * Runs the tables from save to save: it opens as many as the save allows, spreads the saved
 * portions over their plates, and serves refilled plates one at a time. `onCreate` sets tables and
 * food, `onStart` fills the plates, and `load` settles the time away and queues the tables that
 * still have food. Servings wait in `clickStockRoutines`, which one runner empties. `EmptyFood`
 * remembers that the mascot was told of bare plates, until the next order is queued.
 */
#include "field/tables/field_setFood.h"

#include <limits>
#include <utility>

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "field/TimeAway.h"
#include "field/fieldSean.h"
#include "field/figures/field_chikuwa.h"
#include "field/tables/field_eat.h"
#include "field/tables/field_food.h"
#include "field/tables/field_table.h"

namespace poyorin {
namespace {

/// The tables of the row by the gate; with more, guests have to walk around them.
constexpr int firstRow = 3;

int foodInUse() {
    int foodID = 0;
    for (const auto& [id, situation] : dataManager::instance->saveObj.foodSituation) {
        if (situation != itemSituation::SALE) foodID = id;
    }
    return foodID;
}

}  // namespace

void field_setFood::onCreate() {
    setTable(dataManager::instance->saveObj.tableCount, true);
    setFood(foodInUse());
    // Only the save can tell whether the plates ran out; until then they are merely unfilled.
    if (dataManager::instance->saveObj.beforeHasFoodCount <= 0) reportAllEmpty();
}

void field_setFood::onStart() {
    isSettingUp_ = false;
    // Any meals of the time away are still uncounted here; `load` takes them off the plates.
    int portions = dataManager::instance->saveObj.beforeHasFoodCount;
    if (portions <= 0) return reportAllEmpty();
    // Plates are filled in table order, each taking at most a full helping: 5 portions over three
    // tables become 2, 2 and 1.
    for (const auto& each : tablesInUse()) {
        each->loadSetFoodCount(portions);
        portions -= each->getEatCount();
    }
}

void field_setFood::onPause(bool paused) {
    if (paused) save();
}

std::vector<Ref<field_table>> field_setFood::tablesInUse() const {
    const int count = std::clamp(dataManager::instance->saveObj.tableCount, 0, int(table.size()));
    return {table.begin(), table.begin() + count};
}

void field_setFood::setTable(int count, bool isSave) {
    if (!hasIndex(table, count - 1)) {
        logWarning("The room has no place for {} tables", count);
        count = std::clamp(count, 1, int(table.size()));
    }
    if (count > firstRow) {
        // These switches are only turned on here: a later call with three tables or fewer leaves
        // the detours in place.
        for (const auto& each : table) each->changeTableCount_before(true);
        for (std::size_t i = 0; i < firstRow; ++i) table[i]->changeTableCount(true);
    }

    // Read before the save changes, since `tablesInUse` depends on it. Going from 3 to 5 tables,
    // the loop starts at index 3, shows 3 and 4, and hides the rest.
    const std::size_t shownAlready = tablesInUse().size();
    dataManager::instance->saveObj.tableCount = count;
    for (std::size_t i = shownAlready; i < table.size(); ++i) {
        table[i]->object().setActive(int(i) < count);
    }
    fieldSean::instance->setMaxAutoCharaCount(count);
    if (isSave) dataManager::instance->checkLevelUp(levelDataGoal::table, count, false);
}

void field_setFood::setFood(int foodID) {
    for (const auto& each : table) {
        each->setFood(foodID);
        each->nextMoveChara();
    }
}

void field_setFood::save() {
    int portions = 0;
    for (const auto& each : tablesInUse()) portions += each->getEatCount();
    dataManager::instance->saveObj.beforeHasFoodCount = portions;
}

void field_setFood::load() {
    cancelOrders();
    const int secondsAway = gameManager::instance->closeToOpenSeconds;
    const float eatTime = fieldSean::instance->EatTime();
    int meals = fieldSean::instance->CTP_eatFoodCount;

    if (float(secondsAway) > eatTime) {
        int finished = timesWithin(secondsAway, eatTime, std::numeric_limits<int>::max());
        // Seats that have a guest are settled first, and each uses up one finished meal; the meals
        // counted in `meals` then come from the portions still on the plates.
        for (const auto& each : tablesInUse()) {
            finished -= each->destroyIfHasCharaCharaAndEatFood(finished);
        }
    }
    for (const auto& each : tablesInUse()) meals -= each->destroyCharaAndEatFood(meals);

    for (const auto& each : tablesInUse()) each->ifHasFoodAddCorutine();
    if (clickStockRoutines.empty()) reportAllEmpty();
}

std::vector<int> field_setFood::getHasCharaID() const {
    std::vector<int> kinds;
    for (const auto& each : table) {
        for (const int kind : each->getHasCharaID()) kinds.push_back(kind);
    }
    return kinds;
}

void field_setFood::releaseSeatOf(const chara& guest) {
    for (const auto& seat : object().getAllBelow<field_eat>()) {
        if (seat->chara.get() == &guest) seat->release();
    }
}

int field_setFood::nowEmptyFood() const {
    return int(std::ranges::count_if(
        tablesInUse(), [](const auto& each) { return each->foodscript->isShownEmpty(); }));
}

void field_setFood::emtyFoodEvet() {
    if (!isSettingUp_ && !EmptyFood && nowEmptyFood() == int(tablesInUse().size()))
        reportAllEmpty();
}

void field_setFood::reportAllEmpty() {
    EmptyFood = true;
    chikuwa->allEmptyFood();
}

void field_setFood::stockClickFoodCorutine(Routine routine, Vec2 position) {
    clickStockRoutines.push_back({std::move(routine), position});
    // Each new order restarts the runner, and with it the one-second wait. An order interrupted
    // this way is still in the list, because it is erased only after its serving has ended.
    clickStockRunner.stop();
    clickStockRunner = run(serveOrders());
    if (std::exchange(EmptyFood, false)) chikuwa->userClickHasFood();
}

Routine field_setFood::serveOrders() {
    // Time to tap more plates, which are then served from the left so that no two paths cross.
    co_await seconds(1);
    while (!clickStockRoutines.empty()) {
        std::size_t next = 0;
        for (std::size_t i = 1; i < clickStockRoutines.size(); ++i) {
            // The smallest x wins, and among equals the later order: with x of 4, -2 and -2 the
            // index is 2.
            if (clickStockRoutines[i].position.x <= clickStockRoutines[next].position.x) next = i;
        }
        Routine serving = clickStockRoutines[next].serving;
        co_await serving;
        // `next` still fits after the wait: a new order goes to the end and restarts this routine,
        // and `cancelOrders` stops it before clearing the list.
        clickStockRoutines.erase(clickStockRoutines.begin() + std::ptrdiff_t(next));
        co_await seconds(3);
    }
}

void field_setFood::cancelOrders() {
    clickStockRunner.stop();
    for (const Order& order : clickStockRoutines) order.serving.stop();
    clickStockRoutines.clear();
}

}  // namespace poyorin
