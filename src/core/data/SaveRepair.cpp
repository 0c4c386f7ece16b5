/*
 * Brings a loaded progress record into a state that the tables and the rest of the game can work
 * with. dataManager::onCreate runs the steps in a fixed order: defaults for a record never set up,
 * removal of unknown content, restoring of needed entries, the comics, and last the toys. Removal
 * goes through one Sieve, which logs each rejected value and remembers that there was one; on that
 * answer the caller archives the save file. Restoring comes after removal, so that it can also
 * fill the gaps that removal leaves.
 */
#include "core/data/SaveRepair.h"

#include <numeric>

#include "core/data/dataManager.h"
#include "core/util/Shuffle.h"

namespace poyorin {
namespace {

constexpr int firstChara = 0;
// Characters 0 to 9 each get an endShareChara entry, and mangaIndex is an ordering of the same ten
// numbers.
constexpr int charasWithComics = 10;
constexpr int ticketsForLife = 3;
/// Far beyond any real crowd, but few enough to put on the field.
constexpr int mostOfOneKind = 500;

using IdTest = std::function<bool(int)>;

/// Drops and limits values, and remembers whether it had to.
class Sieve {
public:
    bool caughtAny() const { return caughtAny_; }

    // Hands `isSound` back, so that a caller can log a value and decide its fate in one
    // expression.
    bool check(bool isSound, std::string_view field, int value) {
        if (!isSound) logWarning("The save's {} has {}, which the game cannot use", field, value);
        return remember(isSound);
    }

    /// For a text, which is not repeated in the log, as it may hold anything.
    bool check(bool isSound, std::string_view field) {
        if (!isSound) logWarning("The save's {} is none that the game has", field);
        return remember(isSound);
    }

    // The log shows the key even when the value is at fault: a hasCharaField count of 0 for id 4
    // is reported as 4.
    template <class Map, class Test>
    void keepEntries(std::string_view field, Map& map, const Test& isSound) {
        for (auto entry = map.begin(); entry != map.end();) {
            const bool stays =
                check(isSound(entry->first, entry->second), field, int(entry->first));
            // Erasing invalidates the iterator of the removed entry, so the walk goes on from the
            // one that erase returns.
            entry = stays ? std::next(entry) : map.erase(entry);
        }
    }

    template <class Value>
    void keepIds(std::string_view field, IdMap<Value>& map, const IdTest& isKnown) {
        keepEntries(field, map, [&](int id, const Value&) { return isKnown(id); });
    }

    // Sifts both maps by the same ids, and logs both under the one name in `field`.
    void keepGoods(std::string_view field, OwnedMap& owned, SituationMap& situations,
                   const IdTest& isKnown) {
        keepIds(field, owned, isKnown);
        keepIds(field, situations, isKnown);
        for (auto entry = situations.begin(); entry != situations.end(); ++entry) {
            const bool isState = entry->second >= itemSituation::SALE &&  //
                                 entry->second <= itemSituation::DISABLE;
            // Replaced rather than erased: restoreEssentials puts an owned id without a situation
            // on sale.
            if (!check(isState, field, int(entry->second))) entry.value() = itemSituation::DISABLE;
        }
    }

    // `least` must not exceed `most`, as std::clamp requires. With limits of 1 and 4, a 9 is
    // logged and becomes 4.
    void limit(std::string_view field, int& value, int least, int most) {
        check(value >= least && value <= most, field, value);
        value = std::clamp(value, least, most);
    }

private:
    bool remember(bool isSound) {
        caughtAny_ = caughtAny_ || !isSound;
        return isSound;
    }

    bool caughtAny_ = false;
};

// The test refers to the table without owning it, so it must not outlive it.
template <class Row>
IdTest isRowOf(const Table<Row>& table) {
    return [&table](int id) { return table.has(id); };
}

// Gives 0 when no row has the type.
int largestCount(const status_itemFor2& goods, int type) {
    int largest = 0;
    for (const GoodsRow& row : goods.param) {
        if (row.type == type) largest = std::max(largest, row.count);
    }
    return largest;
}

void siftCharas(Sieve& sieve, saveData& save, const IdTest& isChara) {
    sieve.keepIds("hasChara", save.hasChara, isChara);
    sieve.keepIds("endShareChara", save.endShareChara, isChara);
    // A count outside 1 to 500 costs the whole entry; it is not clamped.
    sieve.keepEntries("hasCharaField", save.hasCharaField, [&](int id, int count) {
        return isChara(id) && count > 0 && count <= mostOfOneKind;
    });
    std::erase_if(save.setPositionCanDoCharaID,
                  [&](int id) { return !sieve.check(isChara(id), "setPositionCanDoCharaID", id); });
}

void siftGoods(Sieve& sieve, saveData& save, const status_itemFor2& goods) {
    sieve.keepGoods("hasItemFor2", save.hasItemFor2, save.itemSituationFor2, isRowOf(goods));
    sieve.limit("tableCount", save.tableCount, 1, largestCount(goods, GoodsRow::table));
    sieve.limit("moveAndZoom", save.moveAndZoom, 0, largestCount(goods, GoodsRow::expansion));

    // The record keeps the wallpaper by sprite name, not by id, so the rows must be searched. An
    // empty name is valid and is not reported.
    const bool isWallpaper = std::ranges::any_of(goods.param, [&](const GoodsRow& row) {
        return row.type == GoodsRow::wallpaper && row.spriteImg == save.roomSpriteName;
    });
    if (!save.roomSpriteName.empty() && !sieve.check(isWallpaper, "roomSpriteName")) {
        save.roomSpriteName.clear();
    }
}

void siftLevel(Sieve& sieve, saveData& save, const status_level& levels) {
    // Being in range is not enough: the row must also have the goal that the index is filed under.
    const auto isRowFor = [&](levelDataGoal goal, int row) {
        return levels.has(row) && levels.row(row).goal == goal;
    };
    // Takes the last row for the highest level, so the table must be in ascending order of level
    // and not empty.
    sieve.limit("nowLevel", save.nowLevel, 0, levels.param.back().level);
    sieve.keepEntries("levelAryIndex", save.levelAryIndex, isRowFor);

    int& owed = save.showLevelUpStory;
    // -1 means that no story is owed; any other value must be the closing row of a level.
    if (owed != -1 &&
        !sieve.check(isRowFor(levelDataGoal::complete, owed), "showLevelUpStory", owed)) {
        owed = -1;
    }
}

}  // namespace

bool applyFirstRunDefaults(saveData& save) {
    // A count of 0 marks a record never set up. This has to be tested before dropUnknownContent,
    // whose lower limit of 1 would wipe out the mark.
    if (save.tableCount != 0) return false;
    save.tableCount = 1;
    // The value in an owned map tells whether the thing is new; false still means owned.
    save.hasFood[0] = false;
    save.foodSituation[0] = itemSituation::DISABLE;
    save.hasItemFor2[0] = false;
    save.itemSituationFor2[0] = itemSituation::DISABLE;
    save.hasStory[0] = true;
    save.buyFlyerCount = ticketsForLife;
    save.hasChara[firstChara] = true;
    for (int id = 0; id < charasWithComics; ++id) save.endShareChara[id] = false;
    // An empty list is no permutation of ten numbers, so the next call is sure to deal the comics
    // out.
    save.mangaIndex.clear();
    repairMangaIndex(save);
    save.setPositionCanDoCharaID.push_back(firstChara);
    return true;
}

bool dropUnknownContent(dataManager& data) {
    saveData& save = data.saveObj;
    Sieve sieve;
    siftCharas(sieve, save, isRowOf(*data.charaState));
    sieve.keepGoods("hasItem", save.hasItem, save.itemSituation, isRowOf(*data.itemState));
    sieve.keepGoods("hasFood", save.hasFood, save.foodSituation, isRowOf(*data.foodState));
    sieve.keepEntries("hasItemPos", save.hasItemPos, [&](int spot, int toy) {
        return spot >= 0 && spot < data.toySpotCount && data.itemState->has(toy);
    });
    // Stories are matched by the id in their row, not by the row's position.
    sieve.keepIds("hasStory", save.hasStory, [&](int id) {
        return std::ranges::count(data.mainStory->param, id, &StoryRow::id) > 0;
    });
    siftGoods(sieve, save, *data.itemStateFor2);
    siftLevel(sieve, save, *data.levelState);
    return sieve.caughtAny();
}

void restoreEssentials(saveData& save) {
    save.hasChara.try_emplace(firstChara, false);
    auto& callable = save.setPositionCanDoCharaID;
    if (std::ranges::count(callable, firstChara) == 0)
        callable.insert(callable.begin(), firstChara);
    for (int id = 0; id < charasWithComics; ++id) save.endShareChara.try_emplace(id, false);

    // With foods 0 and 3 owned and a situation only for 0, food 3 goes on sale and 0 keeps what it
    // had.
    const auto putOnSale = [](const OwnedMap& owned, SituationMap& situations) {
        for (const auto& [id, isNew] : owned) situations.try_emplace(id, itemSituation::SALE);
    };
    putOnSale(save.hasItem, save.itemSituation);
    putOnSale(save.hasItemFor2, save.itemSituationFor2);
    putOnSale(save.hasFood, save.foodSituation);
}

bool repairMangaIndex(saveData& save) {
    std::vector<int> comics(charasWithComics);
    std::iota(comics.begin(), comics.end(), 0);
    // Any order of 0 to 9 passes and is kept. A missing, repeated or foreign number fails.
    if (std::ranges::is_permutation(save.mangaIndex, comics)) return false;
    save.mangaIndex = utils::Shuffle(comics);
    return true;
}

void shelveUnplacedToys(saveData& save) {
    for (const auto& [toy, isNew] : save.hasItem) {
        const bool isPlaced = std::ranges::any_of(
            save.hasItemPos, [id = toy](const auto& spot) { return spot.second == id; });
        // restoreEssentials has given each owned toy a situation by now, so this lookup adds no
        // entry.
        itemSituation& situation = save.itemSituation[toy];
        if (!isNew && !isPlaced && situation == itemSituation::SET) {
            situation = itemSituation::DISABLE;
        }
    }
}

}  // namespace poyorin
