/*
 * Compares saves and looks for contradictions within one. holdingsOf() turns a save into named
 * amounts, and losses() names those that fell between two of them. contradictionsInSave() reads
 * the running game's save instead, so dataManager::instance must exist, and returns a sentence for
 * each fault, or nothing when it finds none.
 */
#include "SaveChecks.h"

#include <set>

#include "core/data/dataManager.h"

namespace playtest {

using namespace poyorin;

Holdings holdingsOf(const saveData& save) {
    Holdings held{{"levels", save.nowLevel},
                  {"tables", save.tableCount},
                  {"expansions", save.moveAndZoom},
                  {"characters", int(save.hasChara.size())},
                  {"stories", int(save.hasStory.size())}};
    const auto addWares = [&held](std::string_view kind, const SituationMap& wares) {
        for (const auto& [id, situation] : wares) {
            held[fmt::format("unlock of {} {}", kind, id)] = 1;
            held[fmt::format("purchase of {} {}", kind, id)] = situation != itemSituation::SALE;
        }
    };
    addWares("toy", save.itemSituation);
    addWares("good", save.itemSituationFor2);
    addWares("food", save.foodSituation);
    return held;
}

std::vector<std::string> losses(const Holdings& before, const Holdings& after) {
    std::vector<std::string> lost;
    for (const auto& [name, amount] : before) {
        if (amount > (after.contains(name) ? after.at(name) : 0)) lost.push_back(name);
    }
    return lost;
}

std::vector<std::string> contradictionsInSave() {
    const dataManager& data = *dataManager::instance;
    const saveData& save = data.saveObj;
    std::vector<std::string> found;
    if (save.money < 0 || save.buyFlyerCount < 0)
        found.emplace_back("more was spent than there was");

    for (const auto& [id, situation] : save.itemSituationFor2) {
        const GoodsRow& goods = data.itemStateFor2->row(id);
        if (situation == itemSituation::SALE || goods.type == GoodsRow::wallpaper) continue;
        // A paid table of count 4 with a tableCount of 3 is reported. Other goods that get here
        // are measured against moveAndZoom.
        if (goods.count > (goods.type == GoodsRow::table ? save.tableCount : save.moveAndZoom)) {
            found.push_back(fmt::format("good {} is paid for and not there", id));
        }
    }

    std::set<int> placed;
    std::set<int> drawn{0};
    for (const auto& [spot, toy] : save.hasItemPos) {
        // insert() fails when the toy was already seen on another spot. A toy on a single spot is
        // reported too if it is not SET.
        if (!placed.insert(toy).second || save.itemSituation.at(toy) != itemSituation::SET) {
            found.push_back(fmt::format("toy {} is on spot {} and elsewhere too", toy, spot));
        }
        for (const int chara : data.itemState->row(toy).playCharaID) drawn.insert(chara);
    }
    // Order is ignored but repeats count: if 0, 4 and 7 are drawn, a list of 0, 4 fails, and so
    // does 0, 4, 4, 7.
    if (!std::ranges::is_permutation(drawn, save.setPositionCanDoCharaID)) {
        found.emplace_back("those who may come are not those whom the toys draw");
    }
    return found;
}

}  // namespace playtest
