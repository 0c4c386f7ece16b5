/*
 * Lets the bot move until the game is complete, the wanted level is reached, nothing has changed
 * for too long or an error is logged. After each move, play() adds the elapsed time to
 * playSeconds_ and takeNotes compares the saved game with the notes before it. The tests for an
 * end, a stall and a finished visit rest on those notes, so they must be taken first. Time spent
 * away is not counted as play.
 */
#include "bot/Playthrough.h"

#include <nlohmann/json.hpp>
#include <numeric>

#include "bot/Bot.h"
#include "bot/Wishes.h"
#include "core/data/dataManager.h"
#include "engine/widgets/Canvas.h"
#include "field/fieldSean.h"

namespace playtest {
namespace {

using namespace poyorin;
using support::Player;

constexpr double minute = 60;
constexpr double hour = 60 * minute;

/// The longest that the engine plays in one step.
constexpr double longestFrame = 0.05;
/// The longest comic takes four minutes, in which nothing is earned.
constexpr double longestWithoutCoins = 10 * minute;
// News is a change in the level, the number of characters or the number of stories read.
constexpr double longestWithoutNews = 3 * hour;

class Playthrough {
public:
    Playthrough(Player& player, const Style& style, int lastLevel)
        : player_(player), style_(style), bot_(player, style), lastLevel_(lastLevel) {}

    void play() {
        player_.stepSeconds = longestFrame;
        player_.start();
        while (!isComplete() && !hasReachedLastLevel() && !isStuck() &&
               player_.host.log.errors().empty()) {
            const double start = app().time();
            bot_.move();
            playSeconds_ += app().time() - start;
            // Without a field the time still counts as play, but notes and visits have to wait.
            if (!fieldSean::instance) continue;
            takeNotes(app().time() - start);
            if (isVisitOver()) leaveAndReturn();
        }
        if (isStuck()) reportStall();
        // The limits are for a complete game, so a run that ended early is not held to them.
        if (isComplete() && style_.setsThePace) checkPace();
    }

    void writeReport(nlohmann::ordered_json& report) const {
        report["level"] = seen_.level;
        report["characters"] = seen_.characters;
        report["stories"] = seen_.stories;
        report["celebrated"] = bot_.hasCelebrated();
        report["playSeconds"] = std::lround(playSeconds_);
        report["levelSeconds"] = levelSeconds_;
        report["coinsAtLevelEnd"] = coinsAtLevelEnd_;
        report["secondsWithNothingToSaveFor"] = std::lround(wishlessSeconds_);
        report["visits"] = visits_;
    }

private:
    struct Seen {
        int level = 0;
        int characters = 0;
        int stories = 0;

        bool operator==(const Seen&) const = default;
    };

    bool isComplete() const {
        if (!fieldSean::instance) return false;
        const dataManager& data = *dataManager::instance;
        const int lastLevel = data.levelState->param.back().level;
        // The field must be in view too, so the bot still closes its last screens before the run
        // ends.
        return seen_.level == lastLevel && seen_.characters == data.charaState->size() &&
               !unreadStory() && bot_.hasCelebrated() && Bot::isFieldInView();
    }

    // A `lastLevel` of 0 turns this off.
    bool hasReachedLastLevel() const { return lastLevel_ > 0 && seen_.level >= lastLevel_; }

    bool isStuck() const {
        // With coins last changed at 1000 s, the run is stuck once play passes 1600 s.
        return playSeconds_ - lastCoinsAt_ > longestWithoutCoins ||
               playSeconds_ - lastNewsAt_ > longestWithoutNews;
    }

    void takeNotes(double moveSeconds) {
        const saveData& save = Player::saved();
        // Stores the new amount and compares the old one, so spending resets the timer as well as
        // earning.
        if (std::exchange(coins_, save.money) != save.money) lastCoinsAt_ = playSeconds_;
        const Seen seen{save.nowLevel, int(save.hasChara.size()), storiesRead()};
        if (std::exchange(seen_, seen) != seen) lastNewsAt_ = playSeconds_;

        // Runs once for each level finished since the last notes. If level 1 took 200 s and play
        // stands at 500.7 s, level 2 gets 500 - 200 = 300. Were level 3 finished in the same move,
        // it would get 0.
        while (int(levelSeconds_.size()) < save.nowLevel) {
            levelSeconds_.push_back(int(playSeconds_) - secondsOfAllLevels());
            coinsAtLevelEnd_.push_back(save.money);
        }
        const auto wares = waresOnSale();
        // No goals are left after the last level, and time without a wish no longer counts then.
        const bool hasLevelsLeft = !save.levelGoalCount.empty();
        if (hasLevelsLeft && wares.empty()) wishlessSeconds_ += moveSeconds;
    }

    int secondsOfAllLevels() const {
        return std::accumulate(levelSeconds_.begin(), levelSeconds_.end(), 0);
    }

    // The celebration is held once, so nobody leaves just before it.
    bool isVisitOver() const {
        const bool awaitsCelebration =
            seen_.characters == dataManager::instance->charaState->size() && !bot_.hasCelebrated();
        // visits_ starts at 1, so with visits of 120 s the first ends at 120 s of play and the
        // second at 240 s.
        return style_.visitSeconds > 0 && playSeconds_ >= visits_ * style_.visitSeconds &&
               !awaitsCelebration;
    }

    /// Leaves whatever is on the screen, by turns for the background and for good.
    void leaveAndReturn() {
        // Uses the count before it is raised: visit 1 is followed by 2 hours away, visit 6 by 7,
        // visit 7 by 1. As 7 is odd, each length meets both ways of leaving within 14 visits.
        const double absence = (1 + visits_ % 7) * hour;
        if (++visits_ % 2 == 0) {
            player_.restart(absence);
        } else {
            player_.away(absence);
        }
    }

    void reportStall() const {
        const Object* cover = Canvas::widgetAt(screenSize / 2);
        // The noted level counts finished levels, so the one being played is one higher.
        logError("Stuck in level {} after {:.0f} s, looking at {}", seen_.level + 1, playSeconds_,
                 cover ? cover->path() : "the field");
    }

    void checkPace() const {
        for (int level = 1; const int seconds : levelSeconds_) {
            // The first level may take 300 s, each later one 2700 s.
            const double limit = level == 1 ? 5 * minute : 45 * minute;
            if (seconds > limit) logError("Level {} took {} s, over {} s", level, seconds, limit);
            ++level;
        }
        const double total = secondsOfAllLevels();
        if (total < 5 * hour || total > 12 * hour) {
            logError("All levels took {:.1f} hours, not 5 to 12", total / hour);
        }
        // In a game of 6 hours, up to 2160 s may pass with nothing to save for.
        if (wishlessSeconds_ > total / 10) {
            logError("There was nothing to save up for in {:.0f} s of {} s", wishlessSeconds_,
                     total);
        }
    }

    Player& player_;
    Style style_;
    Bot bot_;
    int lastLevel_;

    Seen seen_;
    int coins_ = 0;
    int visits_ = 1;
    double playSeconds_ = 0;
    double lastCoinsAt_ = 0;
    double lastNewsAt_ = 0;
    double wishlessSeconds_ = 0;
    std::vector<int> levelSeconds_;
    std::vector<int> coinsAtLevelEnd_;
};

}  // namespace

void playThrough(Player& player, const Style& style, nlohmann::ordered_json& report,
                 int lastLevel) {
    Playthrough playthrough(player, style, lastLevel);
    playthrough.play();
    // Written after a stall or an error too, so the report still tells how far the run got.
    playthrough.writeReport(report);
}

}  // namespace playtest
