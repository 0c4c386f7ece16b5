/*
 * Gives toys, goods and foods one interface, though each kind has its own table, its own situation
 * map and its own map of unlocked things. A ware holds just a kind and an id and looks everything
 * else up on each call, so it is cheap to create and does not go stale. Changes go straight into
 * the save data.
 */
#include "ui/store/Ware.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"

namespace poyorin {
namespace {

// Calls `read` with the kind's table. `read` must return the same type for all three tables, since
// they share one return type. A kind that is neither `item` nor `item2` ends up at the food table,
// so `isSold` has to hold for it first.
template <class Read>
auto fromTable(contentsType kind, Read read) {
    const dataManager& data = *dataManager::instance;
    if (kind == contentsType::item) return read(*data.itemState);
    return kind == contentsType::item2 ? read(*data.itemStateFor2) : read(*data.foodState);
}

// Returns the saved map itself and not a copy, which is what lets `setSituation` write through it.
SituationMap& situations(contentsType kind) {
    saveData& save = dataManager::instance->saveObj;
    if (kind == contentsType::item) return save.itemSituation;
    return kind == contentsType::item2 ? save.itemSituationFor2 : save.foodSituation;
}

std::string iconName(const ToyRow& row) {
    return "icon/" + row.spriteImg;
}

std::string iconName(const GoodsRow& row) {
    return "icon/" + row.spriteImgIcon;
}

// The overloads let `icon` choose by row type. A food's name is used as it stands, without the
// "icon/" prefix.
std::string iconName(const FoodRow& row) {
    return row.foodImgName;
}

}  // namespace

bool Ware::isSold(contentsType kind) {
    return kind == contentsType::item || kind == contentsType::item2 || kind == contentsType::food;
}

int Ware::count(contentsType kind) {
    return fromTable(kind, [](const auto& table) { return table.size(); });
}

OwnedMap& Ware::unlocked(contentsType kind) {
    saveData& save = dataManager::instance->saveObj;
    if (kind == contentsType::item) return save.hasItem;
    return kind == contentsType::item2 ? save.hasItemFor2 : save.hasFood;
}

std::string Ware::name() const {
    return fromTable(kind, [this](const auto& table) { return table.row(id).name; });
}

std::string Ware::description() const {
    return fromTable(kind, [this](const auto& table) { return table.row(id).disc; });
}

int Ware::price() const {
    return fromTable(kind, [this](const auto& table) { return table.row(id).price; });
}

SpriteRef Ware::icon() const {
    return dataManager::instance->loadSprite(
        kind, fromTable(kind, [this](const auto& table) { return iconName(table.row(id)); }));
}

itemSituation Ware::situation() const {
    const SituationMap& all = situations(kind);
    // A ware without an entry is still for sale. Testing first keeps a mere look from adding an
    // entry to the save.
    return all.contains(id) ? all.at(id) : itemSituation::SALE;
}

void Ware::setSituation(itemSituation state) const {
    // Adds the entry on the first change and overwrites it afterwards.
    situations(kind)[id] = state;
}

bool Ware::isAffordable() const {
    // Having exactly the price is enough: 300 coins pay for a ware that costs 300.
    return gameManager::instance->money >= price();
}

bool Ware::isNew() const {
    const OwnedMap& all = unlocked(kind);
    // The entry's value is the "new" mark, so a ware can be unlocked and no longer new.
    return all.contains(id) && all.at(id);
}

}  // namespace poyorin
