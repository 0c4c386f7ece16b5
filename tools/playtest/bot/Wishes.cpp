/*
 * Works out from the saved game what the bot should want next, keeping no state of its own.
 * nextPurchase takes the front of the sorted waresOnSale, spotFor decides both whether toyToPlace
 * offers a toy and where it goes, and the goal checks steer purchases, stories and flyers. The
 * data manager must exist before any of this is called, and flyerToStart may need the field as
 * well.
 */
#include "bot/Wishes.h"

#include "core/data/dataManager.h"
#include "field/fieldSean.h"

namespace playtest {
namespace {

using namespace poyorin;

constexpr int indoorSpots = 3;
// Each entry is where the spots end: 0 to 2 are indoors, and outdoor ones run from 3 to 9 or to
// 15. The first size has no outdoor spots.
constexpr std::array spotsByFieldSize{indoorSpots, 10, 16};

const dataManager& data() {
    return *dataManager::instance;
}

const saveData& saved() {
    return data().saveObj;
}

bool isNamedByGoal(const Ware& ware) {
    if (ware.kind != contentsType::item2) return false;
    const int type = data().itemStateFor2->row(ware.id).type;
    if (type == GoodsRow::table) return isGoalOpen(levelDataGoal::table);
    // Goods other than tables and wallpaper count towards the field goal.
    return isGoalOpen(type == GoodsRow::wallpaper ? levelDataGoal::room : levelDataGoal::field);
}

/// A toy that draws a stranger is worth more than any other; then pay decides.
int worthOf(int toy) {
    const ToyRow& row = data().itemState->row(toy);
    const auto isMet = [](int character) { return saved().hasChara.contains(character); };
    return std::ranges::all_of(row.playCharaID, isMet) ? row.money
                                                       : std::numeric_limits<int>::max();
}

int worthOfSpot(int spot) {
    // An empty spot is worth 0, so any toy that pays something beats it.
    return saved().hasItemPos.contains(spot) ? worthOf(saved().hasItemPos.at(spot)) : 0;
}

}  // namespace

std::vector<Ware> waresOnSale() {
    std::vector<Ware> wares;
    for (const auto kind : {contentsType::item, contentsType::item2, contentsType::food}) {
        for (const auto& entry : Ware::unlocked(kind)) {
            if (const Ware ware{kind, entry.first}; !ware.isOwned()) wares.push_back(ware);
        }
    }
    // Wares of equal price keep the order of the kinds above.
    std::ranges::stable_sort(wares, {}, &Ware::price);
    return wares;
}

std::optional<Ware> nextPurchase(const Style& style) {
    std::vector<Ware> wares = waresOnSale();
    // Moves named wares to the front with prices still in order: of 100, 300 and 500, with the
    // last two named, 300 is chosen. If none is named, the cheapest stays first.
    if (style.shopsForGoals) std::ranges::stable_partition(wares, isNamedByGoal);
    return wares.empty() ? std::nullopt : std::optional(wares.front());
}

std::optional<int> spotFor(int toy) {
    const bool isIndoor = data().itemState->row(toy).inOrOut == ToyRow::indoor;
    const int end = spotsByFieldSize.at(isIndoor ? 0 : std::size_t(saved().moveAndZoom));
    std::optional<int> poorest;
    for (int spot = isIndoor ? 0 : indoorSpots; spot < end; ++spot) {
        // The first bound is the toy's own worth, then that of the poorest spot so far. A toy of
        // 50 facing 80, 30 and 0 picks the last. Equal worth does not replace, or two equal toys
        // could swap forever.
        if (worthOfSpot(spot) < (poorest ? worthOfSpot(*poorest) : worthOf(toy))) poorest = spot;
    }
    return poorest;
}

std::optional<Ware> toyToPlace() {
    for (const auto& [toy, situation] : saved().itemSituation) {
        const bool isPutAway =
            situation == itemSituation::BUY || situation == itemSituation::DISABLE;
        // Without the check for a spot, the bot would keep fetching a toy that placeToy then
        // cancels.
        if (isPutAway && spotFor(toy)) return Ware{contentsType::item, toy};
    }
    return std::nullopt;
}

std::optional<int> unreadStory() {
    for (const auto& [story, isUnread] : saved().hasStory) {
        if (isUnread) return story;
    }
    return std::nullopt;
}

int storiesRead() {
    const OwnedMap& stories = saved().hasStory;
    return int(
        std::count_if(stories.begin(), stories.end(), [](auto each) { return !each.second; }));
}

bool isGoalOpen(levelDataGoal goal) {
    // A goal that the level lacks is not open. With a count of 3 wanted, 2 is open and 3 is done.
    return saved().levelGoalCount.contains(goal) &&
           saved().levelGoalCount.at(goal) <
               data().levelState->row(saved().levelAryIndex.at(goal)).count;
}

bool isLastOpenGoal(levelDataGoal goal) {
    const GoalMap& goals = saved().levelGoalCount;
    return isGoalOpen(goal) && std::none_of(goals.begin(), goals.end(), [goal](auto other) {
               return other.first != goal && isGoalOpen(other.first);
           });
}

std::optional<std::string> flyerToStart(const Style& style) {
    const systemData& clocks = data().systemSaveObj;
    const bool isRunning = clocks.freeAddCharaTime != 0 || clocks.buyAddCharaTime != 0;
    if (!saved().showFlyerBtn || isRunning || fieldSean::instance->isCharaMax())
        return std::nullopt;
    if (!style.lovesFlyers && !isGoalOpen(levelDataGoal::flyer)) return std::nullopt;
    // A flyer in stock is used before the free one, which has to wait for its clock to run down.
    if (saved().buyFlyerCount > 0) return "ticket";
    return clocks.freeFlayerTime <= 0 ? std::optional("free") : std::nullopt;
}

}  // namespace playtest
