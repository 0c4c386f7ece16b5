/*
 * Plays the game with random taps, gestures, pauses, restarts and kills, and collects what goes
 * wrong. The seed picks platform, servers and level range, and the dice made from it pick the
 * rest. play() sets up a device and perhaps a save, then repeats act() and checkHoldings() until
 * the steps run out or an error is logged. Actions that aim call note() first and then aim(),
 * which adds its target to that note. saved_ and owesHoldings_ carry what was owned across a
 * restart, so that the next check can compare.
 */
#include "Monkey.h"

#include "RandomSave.h"
#include "Screens.h"
#include "core/data/dataManager.h"
#include "engine/input/Input.h"

namespace playtest {
namespace {

using namespace engine;
using platform::Platform;
using poyorin::dataManager;
using Kind = platform::InputEvent::Kind;

constexpr std::array platforms{Platform::desktop, Platform::android, Platform::ios};
/// The levels that monkeys begin with; 0 is a first start, and 24 has the ending in reach.
constexpr std::pair<int, int> levelRanges[] = {{0, 0}, {1, 7}, {8, 23}, {24, 24}, {2, 25}};
/// Fingers 0 to 2 are the driver's.
constexpr int firstSpareFinger = 3;

/// As a script would have it.
std::string describe(Vec2 point) {
    return fmt::format("{:.0f} {:.0f}", point.x, screenSize.y - point.y);
}

}  // namespace

Monkey::Monkey(std::uint32_t seed, const std::string& servers, bool draws) : dice_(seed) {
    player_.drawsEveryFrame = draws;
    // These take turns, so that a few seeds in a row cover all of them.
    platform::DeviceFacts& facts = player_.host.device.details;
    facts.randomSeed = seed;
    // The moduli 3, 2 and, in begin(), 5 share no factor, so 30 seeds in a row meet every
    // combination of platform, servers and level range. Seed 7 gives android, no servers and
    // levels 8 to 23.
    facts.platform = platforms.at(seed % platforms.size());
    if (seed % 2 == 0) facts.servers = servers;
}

std::vector<std::string> Monkey::play(int steps) {
    try {
        begin();
        for (int step = 0; step < steps && player_.host.log.errors().empty(); ++step) {
            act();
            checkHoldings();
            if (app().isQuitting()) restart();
        }
        if (player_.host.log.errors().empty()) checkScreens();
    } catch (const std::exception& error) {
        logError("{}", error.what());
    }
    // The errors are read after quit(), so one logged while quitting is returned too.
    player_.quit();
    return player_.host.log.errors();
}

void Monkey::begin() {
    platform::DeviceFacts& facts = player_.host.device.details;
    const auto [lowest, highest] = levelRanges[facts.randomSeed % std::size(levelRanges)];
    const int level = dice_.between(lowest, highest);
    facts.locale = dice_.pick(support::localesByLanguage()).second;
    beginning_ = fmt::format("{}, {}, level {}, {} servers", facts.platformName(), facts.locale,
                             level, facts.servers.empty() ? "without" : "with");
    // Level 0 gets no save written. writeRandomSave() starts and kills the game itself, so it has
    // to come before start().
    if (level > 0) writeRandomSave(player_, level, dice_);
    player_.start();
}

void Monkey::act() {
    struct Habit {
        void (Monkey::*perform)();
        int share;
    };
    static constexpr Habit habits[] = {{&Monkey::tap, 600},
                                       {&Monkey::tapTwice, 50},
                                       {&Monkey::tapWithTwoFingers, 50},
                                       {&Monkey::pressOrLiftFinger, 50},
                                       {&Monkey::drag, 60},
                                       {&Monkey::pinch, 15},
                                       {&Monkey::turnWheel, 15},
                                       {&Monkey::pressBack, 40},
                                       {&Monkey::wait, 70},
                                       {&Monkey::goAway, 15},
                                       {&Monkey::restart, 2},
                                       {&Monkey::crash, 2},
                                       {&Monkey::setClock, 5},
                                       {&Monkey::switchLanguage, 4},
                                       {&Monkey::switchNetwork, 7},
                                       {&Monkey::checkScreens, 15}};
    int roll = dice_.between(0, 999);
    // The shares add up to 1000, so every roll from 0 to 999 finds a habit; with a smaller sum
    // find_if could return the end, which is then dereferenced. A roll of 620 becomes 20 after tap
    // and -30 after tapTwice, which is chosen.
    const auto* habit = std::ranges::find_if(
        habits, [&roll](const Habit& each) { return (roll -= each.share) < 0; });
    (this->*habit->perform)();
}

void Monkey::note(std::string action) {
    constexpr std::size_t remembered = 40;
    lastActions_.push_back(fmt::format("{:7.2f} s  {}", app().time(), action));
    if (lastActions_.size() > remembered) lastActions_.pop_front();
}

Vec2 Monkey::aim() {
    const auto target = dice_.oneIn(10) ? std::nullopt : findTarget(dice_);
    const Vec2 point = target ? target->point : dice_.point();
    // Appends to the latest note, so note() has to come before aim(). With two calls, as in
    // tapWithTwoFingers(), both targets end up in one note.
    lastActions_.back() += " " + (target ? target->path : describe(point));
    if (target) tapped_.insert(target->path);
    return point;
}

void Monkey::tap() {
    note("tap");
    player_.tapAt(aim());
}

void Monkey::tapTwice() {
    note("tap twice");
    const Vec2 point = aim();
    player_.tapAt(point);
    player_.tapAt(point);
}

void Monkey::tapWithTwoFingers() {
    note("tap at once");
    const std::array points{aim(), aim()};
    // Both fingers go down before either is lifted, so the two touches overlap.
    for (const Kind kind : {Kind::down, Kind::up}) {
        input().post({kind, points[0], 1});
        player_.send({kind, points[1], 2});
    }
}

// The finger stays down while other things happen.
void Monkey::pressOrLiftFinger() {
    // Finger 3 three times in four, else 4, so at most two are held. A finger that is already down
    // is lifted instead.
    const int finger = firstSpareFinger + (dice_.oneIn(4) ? 1 : 0);
    if (heldFingers_.contains(finger)) return liftFinger(finger);
    note(fmt::format("hold finger {} on", finger));
    heldFingers_[finger] = aim();
    player_.send({Kind::down, heldFingers_[finger], finger});
}

void Monkey::liftFinger(int finger) {
    const bool slides = dice_.oneIn(3);
    // The position has to be read before the erase below; at() throws for a finger that is not
    // held.
    const Vec2 point = slides ? dice_.point() : heldFingers_.at(finger);
    note(fmt::format("{} finger {} at {}", slides ? "slide and lift" : "lift", finger,
                     describe(point)));
    heldFingers_.erase(finger);
    player_.send({Kind::up, point, finger});
}

void Monkey::drag() {
    const Vec2 to = dice_.point();
    // The end is drawn and noted first, so that the text from aim() follows the word "from".
    note(fmt::format("drag to {} from", describe(to)));
    const Vec2 from = aim();
    player_.drag(from, to, !dice_.oneIn(4));
}

void Monkey::pinch() {
    const Vec2 center = dice_.point();
    const float factor = dice_.pick(std::array{0.F, 0.3F, 0.8F, 1.5F, 4.F});
    note(fmt::format("pinch {} {}", describe(center), factor));
    player_.pinch(center, factor);
}

void Monkey::turnWheel() {
    const auto notches = float(dice_.between(-5, 5));
    note(fmt::format("turn the wheel by {} over", notches));
    player_.send({Kind::wheel, aim(), 0, notches});
}

void Monkey::pressBack() {
    note("back");
    player_.back();
}

void Monkey::wait() {
    const float seconds = dice_.between(0.F, dice_.oneIn(20) ? 15.F : 1.F);
    note(fmt::format("wait {:.2f}", seconds));
    player_.wait(seconds);
}

double Monkey::randomAbsence() {
    constexpr double hour = 3600;
    return dice_.pick(std::array{0., 2., 40., 400., 2 * hour, 30 * hour, 400 * 24 * hour});
}

void Monkey::goAway() {
    const double seconds = randomAbsence();
    note(fmt::format("away {}", seconds));
    rememberHoldings();
    player_.away(seconds);
}

void Monkey::restart() {
    const double seconds = randomAbsence();
    note(fmt::format("restart {}", seconds));
    rememberHoldings();
    // Coins may be spent in play, so they are compared only across a restart. rememberHoldings()
    // replaces saved_ as a whole and would drop them if it came later.
    if (dataManager::instance) saved_["coins"] = support::Player::saved().money;
    player_.restart(seconds);
    owesHoldings_ = true;
}

void Monkey::crash() {
    note("kill and start again");
    // Nothing is remembered here, so the check uses what the last pause or restart noted. With 3
    // levels noted and 5 reached since, coming back with 3 is no loss, but coming back with 2 is.
    player_.kill();
    player_.restart(randomAbsence());
    owesHoldings_ = true;
}

void Monkey::setClock() {
    const double seconds = randomAbsence() * (dice_.oneIn(2) ? 1 : -1);
    const bool isAway = dice_.oneIn(2);
    note(fmt::format("set the clock by {}{}", seconds, isAway ? " while away" : ""));
    // When away, the clock moves between pause and resume, otherwise while the game runs.
    app().setPaused(isAway);
    player_.host.clock.shiftWallClock(seconds);
    app().setPaused(false);
}

void Monkey::switchLanguage() {
    const int last = int(support::localesByLanguage().size()) - 1;
    const std::string option = fmt::format("option{}", dice_.between(0, last));
    note("pick language " + option);
    for (const auto name :
         std::array<std::string_view, 4>{"infoBtn", "choose", option, "confirm"}) {
        // A step whose button is not in reach is skipped, and the next name is tried all the same.
        if (const auto target = findTarget(dice_, {&name, 1})) player_.tapAt(target->point);
    }
}

void Monkey::switchNetwork() {
    player_.host.device.online = !dice_.oneIn(3);
    note(player_.host.device.online ? "network on" : "network off");
}

void Monkey::checkScreens() {
    while (!heldFingers_.empty()) liftFinger(heldFingers_.begin()->first);
    note("leave every screen and try the HUD");
    // Taps that are still queued would get in the way.
    player_.step(2);
    checkHoldings();
    if (app().isQuitting()) return;
    checkWayBackToField(player_, dice_);
    for (const std::string& fault : contradictionsInSave()) logError("In the save, {}", fault);
}

void Monkey::rememberHoldings() {
    if (dataManager::instance) saved_ = holdingsOf(support::Player::saved());
}

void Monkey::checkHoldings() {
    // The order matters: without a dataManager the flag is left set, and the check is made up for
    // after a later step. With one, exchange() clears the flag, so the check is not repeated.
    if (!dataManager::instance || !std::exchange(owesHoldings_, false)) return;
    Holdings now = holdingsOf(support::Player::saved());
    now["coins"] = support::Player::saved().money;
    for (const std::string& name : losses(saved_, now)) logError("Lost by a restart: {}", name);
    // From here on they may be spent.
    saved_.erase("coins");
}

}  // namespace playtest
