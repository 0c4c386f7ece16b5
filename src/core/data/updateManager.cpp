#include "core/data/updateManager.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "field/tables/field_setFood.h"

namespace poyorin {
namespace {

/// Players who had passed this level before the second expansion existed would never get it.
constexpr int lastLevelWithoutExpansion = 22;
constexpr int secondExpansion = 10;

}  // namespace

updateManager& updateManager::instantiate() {
    if (!instance) instance = newPersistentObject("updateManager").add<updateManager>();
    return *instance;
}

void updateManager::update_firstFixed(dataManager& data) {
    saveData& save = data.saveObj;
    int tablesBought = 0;
    int largestCount = 0;
    for (const auto& [id, situation] : save.itemSituationFor2) {
        const GoodsRow& row = data.itemStateFor2->row(id);
        if (row.type != GoodsRow::table || situation == itemSituation::SALE) continue;
        ++tablesBought;
        if (save.hasItemFor2.contains(id)) largestCount = std::max(largestCount, row.count);
    }
    // No tables at all would make the next start a first one.
    save.tableCount = std::max(tablesBought, 1);
    if (largestCount >= 2) run(setTablesLater(largestCount));

    if (save.nowLevel > lastLevelWithoutExpansion) {
        data.comvertToContentsTypeAndAddItemData(levelDataGoal::field, secondExpansion);
    }
}

Routine updateManager::setTablesLater(int count) {
    while (!gameManager::instance) co_await endOfFrame();
    gameManager::instance->FoodManager()->setTable(count, true);
}

}  // namespace poyorin
