/*
 * Picks and makes one move at a time from what the screen and the saved game show. move() tries a
 * chain of helpers in order of urgency, and the first to return true ends the chain. An errand
 * spans several moves: runErrand works out the goal afresh each time, and shopFor, visitStories
 * and open each take one step towards it. Returning false is how a step hands over to the next
 * helper, often closeScreen.
 */
#include "bot/Bot.h"

#include "bot/Wishes.h"
#include "core/gameManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Canvas.h"
#include "field/camera/field_cameraDandP.h"
#include "field/coins/field_coinBox.h"
#include "field/coins/field_itemPosCoinBox.h"
#include "field/fieldSean.h"
#include "field/tables/field_food.h"
#include "field/tables/field_setFood.h"
#include "field/tables/field_table.h"
#include "field/toys/field_itemManager.h"
#include "field/toys/field_itemPosition.h"
#include "social/sherePopUp.h"
#include "ui/menu/animateMenuPanels.h"
#include "ui/popups/StorePopUp.h"

namespace playtest {
namespace {

using namespace poyorin;
using support::Player;

constexpr double secondsPerMove = 0.25;
constexpr double secondsPerScreen = 1;
constexpr double secondsPerPage = 3;
/// Fewer coins than this are left lying, unless they complete a price.
constexpr int worthwhileCoins = 200;

panelName openPanel() {
    return gameManager::instance->animateMenuPanels->nowOpenPage();
}

std::string cellOf(const Ware& ware) {
    if (ware.kind == contentsType::item) return fmt::format("shop/toy{}", ware.id);
    return fmt::format("shop/{}{}", ware.kind == contentsType::food ? "food" : "goods", ware.id);
}

bool isPopUpShowing(const Ware& ware) {
    const Object* button = Player::findShown("popUp/buy");
    const auto* popUp = button ? button->getAbove<StorePopUp>() : nullptr;
    // Kind and id must both match, or the bot would buy from a pop-up left open for another ware.
    return popUp && popUp->ware().kind == ware.kind && popUp->ware().id == ware.id;
}

}  // namespace

bool Bot::isFieldInView() {
    // Probes just the middle of the screen, so a widget that leaves the middle free does not count
    // as cover.
    return fieldSean::instance && !Canvas::widgetAt(screenSize / 2);
}

void Bot::move() {
    const double start = app().time();
    if (fieldSean::instance) {
        if (isFieldInView()) {
            // A toy in hand is placed or cancelled before an errand can start another purchase.
            declineOffer() || placeToy() || runErrand() || keepHouse();
        } else if (declineOffer() || answerScreen() || runErrand() || closeScreen()) {
            player_.wait(secondsPerScreen);
        }
    }
    // Fills the move up to a quarter of a second: after 0.1 s it waits 0.15 s more. A move that
    // already took longer gives a negative rest, which becomes 0.
    player_.wait(std::max(start + secondsPerMove - app().time(), 0.0));
}

// The promotions' balloon leaves the game running, but it covers part of the screen.
bool Bot::declineOffer() {
    return gameManager::instance->sherePopUp->object().isActive() && press("balloon/close");
}

bool Bot::answerScreen() {
    // Nothing is tapped while the card shows; the move is spent on waiting.
    if (Player::isShown("adCard")) return true;
    if (press("dialog/yes") || press("alert/ok")) return true;
    if (press("celebration/hooray")) return hasCelebrated_ = true;
    if (press("viewer/next") || press("tutorial/next")) {
        // move() adds another second after this returns true, so a page stays for 2 + 1 = 3
        // seconds.
        player_.wait(secondsPerPage - secondsPerScreen);
        return true;
    }
    if (Player::isShown("viewer")) return press("viewer/close");
    return (style_.readsAtOnce && press("levelUp/read")) || press("levelUp/close") ||
           press("levels/close");
}

bool Bot::runErrand() {
    // A toy already owned goes out before anything new is bought, and it too is fetched through
    // its cell in the store.
    if (const auto toy = toyToPlace()) return shopFor(*toy);
    if (const auto ware = nextPurchase(style_); ware && ware->isAffordable()) return shopFor(*ware);
    // Closing the level panel brings the pop-up that a restart has left owed.
    if (Player::saved().showLevelUpStory >= 0) return open("levelBtn");
    if (visitStories()) return true;
    const auto flyer = flyerToStart(style_);
    if (!flyer) return false;
    return openPanel() == panelName::flyer ? press("flyers/" + *flyer) : open("flyerBtn");
}

bool Bot::placeToy() {
    const field_itemManager& toys = *fieldSean::instance->fieldItemPosManager;
    if (toys.itemID() < 0) return false;
    const auto spot = spotFor(toys.itemID());
    // No spot would gain from this toy, so it is put back rather than held forever.
    if (!spot) return press("placing/cancel");
    return reach(Player::findShown(fmt::format("spot{}/marker", *spot)));
}

bool Bot::shopFor(const Ware& ware) {
    if (isPopUpShowing(ware)) return press("popUp/buy");
    // The pop-up belongs to another ware. Giving up here lets closeScreen shut it, and a later
    // move resumes the errand.
    if (Player::isShown("popUp/buy")) return false;
    return openPanel() == panelName::store ? reach(Player::findShown(cellOf(ware)))
                                           : open("storeBtn");
}

bool Bot::visitStories() {
    const auto story = unreadStory();
    // With nothing unread, the list is still opened if the story goal is the last one open. Once
    // it is open, the missing story makes this return false, and closeScreen shuts it.
    if (!story && !isLastOpenGoal(levelDataGoal::story)) return false;
    if (openPanel() != panelName::story) return open("storyBtn");
    return story && reach(Player::findShown(fmt::format("stories/story{}", *story)));
}

bool Bot::open(const std::string& button) {
    // If the button cannot be tapped, the menu is tapped instead. That counts as the move, and the
    // next one tries the button again.
    if (!isFieldInView() || !(press("hud/" + button) || press("hud/menu"))) return false;
    player_.wait(secondsPerScreen);
    return true;
}

bool Bot::closeScreen() {
    return press("popUp/close") || press("store/close") || press("stories/close") ||
           press("flyers/close");
}

bool Bot::keepHouse() {
    const fieldSean& field = *fieldSean::instance;
    if (zoomOut()) return true;
    for (const auto& table : field.setFoodManager->table) {
        field_food& plate = *table->foodscript;
        if (plate.isLive() && plate.isShownEmpty() && reach(&plate.object())) return true;
    }
    // Guests are called when there are no coins to fetch and the field has room for more.
    return collectCoins() || (!field.isCharaMax() && press("hud/callBtn"));
}

bool Bot::collectCoins() {
    const auto wish = nextPurchase(style_);
    const bool completesPrice = wish && Player::saved().money >= wish->price();
    const int least = completesPrice ? 1 : worthwhileCoins;

    const auto& spots = fieldSean::instance->fieldItemPosManager->positions;
    field_coinBox& box = *spots.front()->coinBoxBalloon->coinBox;
    if (box.totalPrice() >= least && reach(&box.object())) return true;
    // Stops at the first balloon that could be tapped, so one move takes no more than one.
    return std::ranges::any_of(spots, [&](const auto& spot) {
        const field_itemPosCoinBox& balloon = *spot->coinBoxBalloon;
        return balloon.totalPrice() >= least && reach(&balloon.render->object());
    });
}

// With the whole garden in view there is less to pan.
bool Bot::zoomOut() {
    const Camera& camera = *Camera::main();
    const float missing =
        camera.orthographicSize / camera.object().get<field_cameraDandP>()->maxZoom;
    // A size of 3 out of 4 gives 0.75 and a pinch by that much. Above 0.95 counts as zoomed out,
    // or a tiny remainder could use up move after move.
    if (missing > 0.95F) return false;
    player_.pinch(screenSize / 2, missing);
    return true;
}

bool Bot::press(const std::string& path) {
    const Object* target = Player::findShown(path);
    const auto point = target ? Player::tapPoint(*target) : std::nullopt;
    if (point) player_.tapAt(*point);
    return point.has_value();
}

bool Bot::reach(Object* target) {
    // Callers pass on what findShown returned, which is null for something not shown.
    if (!target) return false;
    try {
        player_.tap(*target);
        return true;
    } catch (const std::runtime_error& error) {
        // Something opened on the way. Should it stay, the run ends as stuck.
        logInfo("The bot gave up a tap: {}", error.what());
        return false;
    }
}

}  // namespace playtest
