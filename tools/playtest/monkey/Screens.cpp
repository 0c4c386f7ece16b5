/*
 * Finds things to tap and tests that taps alone lead back to a working field. findTarget() walks
 * the active objects and picks one that a tap would reach. checkWayBackToField() closes screens
 * with it until nothing covers the middle of the screen, waits for the field to settle, and then
 * opens one HUD panel. If another screen comes up in between, tryField() or tryButton() returns
 * false and the round starts over; faults are thrown.
 */
#include "Screens.h"

#include "core/gameManager.h"
#include "core/sound/soundManager.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/input/Input.h"
#include "engine/input/TapArea.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "ui/menu/animateMenuPanels.h"

namespace playtest {
namespace {

using namespace poyorin;
using support::Player;

constexpr std::string_view waysOut[] = {"close", "cancel", "no",     "yes",    "ok",
                                        "skip",  "next",   "hooray", "option0"};

struct HudButton {
    std::string_view name;
    panelName opens;
};

constexpr HudButton hudButtons[] = {{"storeBtn", panelName::store},
                                    {"charaBtn", panelName::chara},
                                    {"storyBtn", panelName::story},
                                    {"levelBtn", panelName::level},
                                    {"infoBtn", panelName::info}};

void collectTappable(const Object& parent, std::span<const std::string_view> names,
                     std::vector<const Object*>& found) {
    for (const auto& child : parent.rawChildren()) {
        // An inactive object hides its whole subtree. Names only filter what is collected, and the
        // search goes on below objects that do not match.
        if (!child->isActive()) continue;
        if (names.empty() || std::ranges::count(names, child->name) > 0) {
            const TapArea* area = child->get<TapArea>();
            // A TapArea decides alone if there is one; without it, a Button counts only under a
            // Canvas.
            if (area ? area->isLive() : child->get<Button>() && child->getAbove<Canvas>()) {
                found.push_back(child.get());
            }
        }
        collectTappable(*child, names, found);
    }
}

/// Empty when the field is in plain view.
std::string coverOfField() {
    if (!gameManager::instance) return "the scene " + app().scenes().activeName();
    // Only the middle of the screen is probed; a widget that leaves it free is no cover.
    const Object* top = Canvas::widgetAt(screenSize / 2);
    return top ? top->path() : "";
}

bool isSoundAsChosen() {
    const soundManager& sound = *soundManager::instance;
    const bool wantsMusic = keyValueStore().getInt("bgmDirection", 1) == 1;
    const bool wantsEffects = keyValueStore().getInt("seDirection", 1) == 1;
    // Music has to be playing, not just switched on: a source at volume 0 fails when music is
    // wanted. For effects only the switch is compared.
    const bool playsMusic = sound.bgmSource->isPlaying() && sound.Mixer->volume("music") > 0;
    return sound.onBgm == wantsMusic && sound.onSe == wantsEffects && playsMusic == wantsMusic;
}

/// Empty when all is well.
std::string faultOfField() {
    if (gameManager::instance->isStopTime) return "game time stands still";
    if (gameManager::instance->isShowUI) return "the camera is locked";
    if (!isSoundAsChosen()) return "the sound is not as the player has set it";
    return Player::tapPoint(Player::shown("hud/menu")) ? "" : "the menu button is covered";
}

void leaveScreens(Player& player, Dice& dice) {
    // The longest comic has to be read to its end, and may come with a few other screens.
    constexpr int mostTries = 300;
    // Each try is one tap or a wait of 0.25 s, so with no way out in reach it gives up after 75 s
    // of waiting.
    for (int tries = 0; !coverOfField().empty(); ++tries) {
        if (tries == mostTries) throw std::runtime_error("No way out of " + coverOfField());
        if (const auto exit = findTarget(dice, waysOut)) {
            player.tapAt(exit->point);
        } else {
            player.wait(0.25);
        }
    }
}

/// These two are false when another screen has come up in the meantime.
bool tryField(Player& player) {
    constexpr double longestFade = 4;
    // The cover is asked first, since faultOfField() needs a gameManager, and without one
    // coverOfField() is not empty.
    const auto isSettled = [] { return !coverOfField().empty() || faultOfField().empty(); };
    if (!player.waitUntil(isSettled, longestFade)) {
        throw std::runtime_error("With every screen closed, " + faultOfField());
    }
    return coverOfField().empty();
}

bool tryButton(Player& player, const HudButton& button) {
    constexpr double foldingTime = 0.3;
    const auto reach = [&] {
        const Object* shown = Player::findShown(button.name);
        return shown ? Player::tapPoint(*shown) : std::nullopt;
    };
    // The bar may be folding just now.
    player.wait(foldingTime);
    if (!reach() && coverOfField().empty()) {
        player.tap("hud/menu");
        player.wait(foldingTime);
    }
    if (!coverOfField().empty()) return false;
    const auto point = reach();
    if (!point) throw std::runtime_error(fmt::format("{} cannot be reached", button.name));
    player.tapAt(*point);
    // There are three outcomes: the right page is open, nothing came up and the button is dead, or
    // something else covers the field and the caller tries again.
    if (gameManager::instance->animateMenuPanels->nowOpenPage() == button.opens) return true;
    if (coverOfField().empty()) throw std::runtime_error(fmt::format("{} is dead", button.name));
    return false;
}

}  // namespace

std::optional<Target> findTarget(Dice& dice, std::span<const std::string_view> names) {
    std::vector<const Object*> candidates;
    collectTappable(app().world().root(), names, candidates);
    // Shuffled first, so that the first candidate in reach is a random one; those without a tap
    // point are passed over.
    dice.shuffle(candidates);
    for (const Object* candidate : candidates) {
        // One screenshot takes as long as a hundred other steps.
        if (candidate->name == "screenshotBtn" && !dice.oneIn(20)) continue;
        if (const auto point = Player::tapPoint(*candidate)) return {{candidate->path(), *point}};
    }
    return std::nullopt;
}

void checkWayBackToField(Player& player, Dice& dice) {
    constexpr int mostInterruptions = 10;
    // Picked once, so that each round tries the same button and the message below can name it.
    const HudButton button = dice.pick(hudButtons);
    for (int interruptions = 0; interruptions < mostInterruptions; ++interruptions) {
        leaveScreens(player, dice);
        if (tryField(player) && tryButton(player, button)) return;
    }
    throw std::runtime_error(
        fmt::format("In place of what {} opens there is {}", button.name, coverOfField()));
}

}  // namespace playtest
