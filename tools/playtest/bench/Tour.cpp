/*
 * Scripts a walk through the game's panels as a table of named stops, each a function that taps
 * its way on a BusyGame. The stops run in table order and lean on it: "stories" leaves the list
 * open from which "pages" picks a story, and "pages" closes it again.
 */
#include "Tour.h"

#include "core/data/dataManager.h"

namespace playtest {
namespace {

constexpr double glance = 0.6;

void tapEach(BusyGame& game, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        game.tap(path);
        game.wait(glance);
    }
}

void readStory(BusyGame& game) {
    tapEach(game, {"stories/story1"});
    // Adds to the pause after the tap, so 1.6 pass before the first page is turned.
    game.wait(1);
    tapEach(game, {"viewer/next", "viewer/next", "viewer/next", "viewer/next", "viewer/previous",
                   "viewer/previous", "viewer/close", "stories/close"});
}

void save(BusyGame& game) {
    const auto& data = poyorin::dataManager::instance;
    data->save();
    data->saveSystemData();
    game.step();
}

constexpr Stop stops[] = {
    {"info",
     [](BusyGame& game) {
         tapEach(game, {"infoBtn", "info/close"});
     }},
    {"menu", [](BusyGame& game) { tapEach(game, {"hud/menu"}); }},
    {"store",
     [](BusyGame& game) {
         tapEach(game, {"storeBtn", "shop/toy3", "popUp/close", "shop/myToysTab", "store/close"});
     }},
    {"friends",
     [](BusyGame& game) {
         tapEach(game, {"charaBtn", "friends/friend1", "popUp/close", "friends/close"});
     }},
    {"flyers",
     [](BusyGame& game) {
         tapEach(game, {"flyerBtn", "flyers/close"});
     }},
    {"goals",
     [](BusyGame& game) {
         tapEach(game, {"levelBtn", "levels/close"});
     }},
    {"stories", [](BusyGame& game) { tapEach(game, {"storyBtn"}); }},
    {"pages", readStory},
    {"saving", save},
};

}  // namespace

std::span<const Stop> tour() {
    // The table has static storage, so the span stays valid after the return.
    return stops;
}

}  // namespace playtest
