/*
 * Makes up a save for a given level and writes it to the disk. A game is started so that it can
 * grant the rewards itself; then a copy of its save is changed: goods are bought, toys bought and
 * placed, and goals brought near. buyGoods() has to run before buyToys(), which reads moveAndZoom
 * to know how many spots there are. The game is killed before the copy is written.
 */
#include "RandomSave.h"

#include <climits>

#include "core/data/dataManager.h"

namespace playtest {
namespace {

using namespace poyorin;

const dataManager& data() {
    return *dataManager::instance;
}

/// The running game hands out the rewards, as it knows how.
void grantRewardsUpTo(int level) {
    for (const LevelRow& row : data().levelState->param) {
        // Rows above the level fail the condition at once and grant nothing, so the rows need no
        // order.
        for (std::size_t reward = 0; row.level <= level && reward < row.release.size(); ++reward) {
            dataManager::instance->comvertToContentsTypeAndAddItemData(row.release[reward],
                                                                       row.release_count[reward]);
        }
    }
}

void buyGoods(saveData& save) {
    for (const auto& [id, isNew] : save.hasItemFor2) {
        const GoodsRow& goods = data().itemStateFor2->row(id);
        // The newest good may be what the next level asks for.
        if (id == save.hasItemFor2.back().first) return;
        save.itemSituationFor2[id] = itemSituation::DISABLE;
        // Each bought table or expansion overwrites the count, so the last one bought decides.
        if (goods.type == GoodsRow::table) save.tableCount = goods.count;
        if (goods.type == GoodsRow::expansion) save.moveAndZoom = goods.count;
    }
}

void placeToy(saveData& save, int spot, const ToyRow& toy) {
    save.hasItemPos[spot] = toy.sprite;
    save.itemSituation[toy.sprite] = itemSituation::SET;
    for (const int chara : toy.playCharaID) {
        if (chara != 0) save.setPositionCanDoCharaID.push_back(chara);
    }
}

/// The newest toys get the spots.
void buyToys(saveData& save, Dice& dice) {
    // The smallest field has only the spots indoors.
    const std::array spotsBySize{3, 10, data().toySpotCount};
    int indoorSpot = 0;
    int outdoorSpot = spotsBySize.front();
    for (auto entry = save.hasItem.rbegin(); entry != save.hasItem.rend(); ++entry) {
        const ToyRow& toy = data().itemState->row(entry->first);
        for (const int chara : toy.playCharaID) save.hasChara[chara] = dice.oneIn(4);
        if (dice.oneIn(6)) continue;
        save.itemSituation[toy.sprite] = itemSituation::BUY;
        const bool isIndoor = toy.inOrOut == ToyRow::indoor;
        int& spot = isIndoor ? indoorSpot : outdoorSpot;
        // Ends are exclusive. Indoor toys get spots 0 to 2; outdoor toys start at 3, so with
        // moveAndZoom 0 none fits, and with 1 they get 3 to 9. at() throws for a moveAndZoom above
        // 2.
        const int endOfSpots = spotsBySize.at(isIndoor ? 0 : std::size_t(save.moveAndZoom));
        if (spot < endOfSpots && !dice.oneIn(6)) placeToy(save, spot++, toy);
    }
    // One is still to be met, which late in the game sets off the celebration.
    const int stranger = dice.pick(save.setPositionCanDoCharaID);
    // A pick of 0 is no character, so then nobody is removed.
    if (stranger != 0) save.hasChara.erase(stranger);
}

/// Goals that ask for visits or meals are nearly met, and the others often met already.
void approachNextGoals(saveData& save, Dice& dice) {
    save.levelGoalCount.clear();
    save.levelAryIndex.clear();
    for (int index = 0; index < data().levelState->size(); ++index) {
        const LevelRow& row = data().levelState->row(index);
        if (row.level != save.nowLevel + 1) continue;
        save.levelAryIndex[row.goal] = index;
        if (row.goal == levelDataGoal::complete) return;
        const bool isMet = !save.levelGoalCount.empty() && dice.oneIn(2);
        // The first goal is never met, as levelGoalCount is still empty. A count of 100 lacks 1 to
        // 6, so 94 to 99 is saved; a count of 5 lacks 1, as 5 / 20 is 0.
        const int missing = isMet ? 0 : dice.between(1, 1 + row.count / 20);
        save.levelGoalCount[row.goal] = row.count - missing;
    }
}

}  // namespace

void writeRandomSave(support::Player& player, int level, Dice& dice) {
    player.startWith();
    grantRewardsUpTo(level);
    saveData save = support::Player::saved();
    save.nowLevel = level;
    save.showFlyerBtn = true;
    save.money = dice.pick(std::array{0, 2'000, 50'000, 1'000'000, INT_MAX - 100});
    save.hasCharaField[0] = dice.between(1, 30);
    save.openCloseApp = dice.between(1, 7);
    for (auto story = save.hasStory.begin(); story != save.hasStory.end(); ++story) {
        story.value() = dice.oneIn(4);
    }
    buyGoods(save);
    buyToys(save, dice);
    approachNextGoals(save, dice);

    player.kill();
    player.writeSave([&save](saveData& written) { written = save; });
}

}  // namespace playtest
