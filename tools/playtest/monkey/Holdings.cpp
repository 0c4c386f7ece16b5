/*
 * Lists what a save holds as named amounts and names the amounts that shrank between two such
 * lists.
 */
#include "Holdings.h"

#include <fmt/format.h>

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
            // The comparison gives 1 or 0. A ware back on SALE loses its purchase (1 to 0) but
            // keeps its unlock.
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
        // A name missing afterwards counts as 0, so it is lost only if its earlier amount was
        // above 0.
        if (amount > (after.contains(name) ? after.at(name) : 0)) lost.push_back(name);
    }
    return lost;
}

}  // namespace playtest
