/*
 * Runs the tours in turn and saves each sight they report as a numbered picture. A Guide lives for
 * one tour, so its destructor ends the game before the next tour begins.
 */
#include "playtest/gallery/Gallery.h"

#include "playtest/gallery/Guide.h"

namespace gallery {

std::vector<std::string> tourNames() {
    std::vector<std::string> names;
    for (const Tour& tour : tours()) names.emplace_back(tour.name);
    return names;
}

void take(const Tour& tour, Player& player, const Look& look) {
    Guide guide(player, look);
    tour.lead(guide);
}

int takePictures(Player& player, const std::string& folder, const std::vector<std::string>& names) {
    player.host.enableDrawing();
    int pictures = 0;
    for (const Tour& tour : tours()) {
        if (!names.empty() && std::ranges::count(names, tour.name) == 0) continue;
        int number = 0;
        // The number rises before it is used, so a tour's first picture gets 01. Illegible text is
        // logged and the tour goes on.
        const auto shoot = [&](const std::string& sight) {
            player.screenshot(
                fmt::format("{}/{}-{:02}-{}.png", folder, tour.name, ++number, sight));
            for (const std::string& text : Player::illegibleTexts()) {
                engine::logError("{}: illegible text at {}", sight, text);
            }
        };
        // A tour that throws a runtime_error loses its remaining sights, but its earlier pictures
        // still count.
        try {
            take(tour, player, shoot);
        } catch (const std::runtime_error& error) {
            engine::logError("The tour {} stopped: {}", tour.name, error.what());
        }
        pictures += number;
    }
    return pictures;
}

}  // namespace gallery
