/*
 * Fills saves with gardens of three sizes. advance() lays down the bulk from a few counts, and the
 * garden functions then set single things by hand. Each larger garden first calls the smaller one
 * and then advances over it, so what was on sale becomes owned once the new counts reach it, and
 * stays on sale otherwise.
 */
#include "playtest/gallery/Gardens.h"

namespace gallery::gardens {
namespace {

using poyorin::itemSituation;

constexpr int indoorSpots = 3;
constexpr int firstOutdoorToy = 7;
constexpr int firstMeadow = 9;

// Keeps both maps in step: the flag is true for a thing on sale and false in any other situation.
void stock(poyorin::OwnedMap& known, poyorin::SituationMap& situations, int id,
           itemSituation situation) {
    known[id] = situation == itemSituation::SALE;
    situations[id] = situation;
}

void stockToy(saveData& save, int id, itemSituation situation) {
    stock(save.hasItem, save.itemSituation, id, situation);
}

void stockGoods(saveData& save, int id, itemSituation situation) {
    stock(save.hasItemFor2, save.itemSituationFor2, id, situation);
}

// The counts of things stand for runs of ids without gaps, and a field left out adds nothing.
struct Progress {
    int level = 0;
    int coins = 0;
    int tables = 0;
    int meadows = 0;
    int filledSpots = 0;
    int foods = 0;
    int friends = 0;
    int guestsOfEach = 0;
    int stories = 0;
};

// Adds and overwrites but never removes, so a later garden must not have smaller counts of things
// than the one it builds on.
void advance(saveData& save, const Progress& to) {
    // Levels are stored from zero: level 6 is saved as 5.
    save.nowLevel = to.level - 1;
    save.money = to.coins;
    save.showFlyerBtn = true;
    save.tableCount = to.tables;
    save.beforeHasFoodCount = 2 * to.tables;
    save.moveAndZoom = to.meadows;
    for (int id = 0; id < to.tables; ++id) stockGoods(save, id, itemSituation::DISABLE);
    for (int i = 0; i < to.meadows; ++i) stockGoods(save, firstMeadow + i, itemSituation::DISABLE);
    for (int spot = 0; spot < to.filledSpots; ++spot) {
        // Toys 3 to 6 are skipped, as outdoor toys start at 7: spot 2 gets toy 2, spot 3 gets toy
        // 7 and spot 9 gets toy 13.
        const int toy = spot < indoorSpots ? spot : spot - indoorSpots + firstOutdoorToy;
        stockToy(save, toy, itemSituation::SET);
        save.hasItemPos[spot] = toy;
    }
    for (int id = 0; id < to.foods; ++id) {
        stock(save.hasFood, save.foodSituation, id, itemSituation::DISABLE);
    }
    for (int id = 0; id < to.friends; ++id) {
        save.hasChara[id] = false;
        save.hasCharaField[id] = to.guestsOfEach;
    }
    // The flag stays true for the newest story alone: with 6 stories, that is id 5.
    for (int id = 0; id < to.stories; ++id) save.hasStory[id] = id == to.stories - 1;
}

}  // namespace

void cosy(saveData& save) {
    advance(save, {.level = 6,
                   .coins = 1280,
                   .tables = 3,
                   .filledSpots = 3,
                   .foods = 1,
                   .friends = 8,
                   .guestsOfEach = 3,
                   .stories = 6});
    // Owned but on no spot, so that a tour can place them.
    for (const int toy : {3, 4}) stockToy(save, toy, itemSituation::DISABLE);
    for (const int toy : {5, firstOutdoorToy}) stockToy(save, toy, itemSituation::SALE);
    for (const int goods : {3, 4, 6, firstMeadow}) stockGoods(save, goods, itemSituation::SALE);
    stock(save.hasFood, save.foodSituation, 1, itemSituation::SALE);
}

void grown(saveData& save) {
    cosy(save);
    advance(save, {.level = 15,
                   .coins = 4650,
                   .tables = 5,
                   .meadows = 1,
                   .filledSpots = 10,
                   .foods = 3,
                   .friends = 21,
                   .guestsOfEach = 2,
                   .stories = 13});
    stockGoods(save, firstMeadow + 1, itemSituation::SALE);
}

void complete(saveData& save) {
    grown(save);
    advance(save, {.level = 26,
                   .coins = 128'400,
                   .tables = 6,
                   .meadows = 2,
                   .filledSpots = 16,
                   .foods = 5,
                   .friends = 30,
                   .guestsOfEach = 1,
                   .stories = 21});
    stockToy(save, 6, itemSituation::SALE);
    for (const int wallpaper : {7, 8}) stockGoods(save, wallpaper, itemSituation::SALE);
}

}  // namespace gallery::gardens
