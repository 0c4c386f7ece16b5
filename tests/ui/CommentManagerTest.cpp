/*
 * Checks the comments that run across the screen by listening for lines that start to move. A hook
 * after each frame notes their texts, and heardWithin lets time pass and hands the notes over.
 * Most expected texts are read from the game's own comment sheets while the test runs, so a test
 * names a sheet and a group and not the wording.
 */
#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "support/Languages.h"
#include "ui/comments/commentManager.h"
#include "ui/comments/nikonikoText.h"

namespace poyorin {
namespace {

using testing::AllOf;
using testing::AnyOfArray;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

class CommentManagerTest : public support::GameTest {
protected:
    void SetUp() override {
        // The hook is in place before a test starts the game, so the first frame is heard too.
        afterFrame = [this] { listen(); };
    }

    static commentManager& comments() { return *commentManager::instance; }

    /// The first story is unread, so that nobody talks about it.
    void startQuietly() {
        startWith([](saveData& save) { save.hasStory[0] = true; });
        step();
    }

    /// The comments that start within that time.
    Texts heardWithin(double seconds) {
        wait(seconds);
        // The list is emptied as it is returned, so each call gives what was heard since the one
        // before, also during an `away` or a `step` in between.
        return std::exchange(said_, {});
    }

    /// The texts of a sheet, or of one group of it.
    static Texts texts(const std::string& sheetName, std::optional<int> id = std::nullopt) {
        Texts found;
        for (const auto& sheet :
             Vornelli::lang::langResoucesLoader<comment>("comment").load()->sheets) {
            for (const auto& row : sheet.list) {
                // Without an `id` each row is compared with itself, so the whole sheet matches.
                if (sheet.name == sheetName && id.value_or(row.id) == row.id)
                    found.push_back(row.comment);
            }
        }
        return found;
    }

    static auto isFrom(const std::string& sheetName, std::optional<int> id = std::nullopt) {
        return AnyOfArray(texts(sheetName, id));
    }

    // `at` throws for a group without rows, so a missing text cannot pass as an empty one.
    static std::string general(int id) { return texts("hanyou", id).at(0); }

private:
    /// A line that starts is further right than it was a frame ago.
    void listen() {
        for (const auto& line : comments().nikonikoText->object().getAllBelow<nikonikoTextLine>()) {
            // Lines travel to the left, so a position that grows means a new start. An idle line
            // counts as far off to the left: when it is used again, its position rises from
            // -1000000 to a place on the screen and its text is noted once.
            const float x = line->isIdle() ? offScreen : line->object().localPosition.x;
            float& last = lastX_.try_emplace(line->instanceId(), offScreen).first->second;
            if (x > last) said_.push_back(line->txtRender->text);
            last = x;
        }
    }

    static constexpr float offScreen = -1e6F;
    std::map<std::uint32_t, float> lastX_;
    Texts said_;
};

TEST_F(CommentManagerTest, CountsAndGreetsVisitsAfterTenSecondsAway) {
    startQuietly();
    // From 98, the 9 seconds away add nothing, the 10 seconds make it 99 and the restart makes it
    // 100, which brings two cheers as well.
    saved().openCloseApp = 98;
    away(9);
    EXPECT_THAT(heardWithin(0.1), IsEmpty());
    away(10);
    EXPECT_THAT(heardWithin(8),
                ElementsAre(AllOf(HasSubstr("99"), testing::Not(HasSubstr("---")))));
    restart(60);
    EXPECT_THAT(
        heardWithin(15),
        ElementsAre(testing::StartsWith(general(6).substr(0, general(6).find("---")) + "100"),
                    isFrom("omedetou"), isFrom("omedetou")));
}

TEST_F(CommentManagerTest, KeepsQuietDuringTheTutorialButForAPurchase) {
    start("fieldSean");
    step();
    // Read after the start, so that only the time away can add to it.
    const int visits = saved().openCloseApp;
    away(60);
    comments().showEvent(commentEvent::setItem, contentsType::item, 0);
    comments().newEvent(contentsType::chara, 1);
    comments().showEvent(commentEvent::buyItem, contentsType::item, 0);
    EXPECT_THAT(heardWithin(60), ElementsAre("Cushion " + general(8)));
    EXPECT_EQ(saved().openCloseApp, visits + 1);
}

TEST_F(CommentManagerTest, AnnouncesAnUnlockAndHintsAtItLater) {
    startQuietly();
    // Four events in one frame lead to two announcements in the first 11.5 seconds and two hints
    // in the next 15.
    comments().newEvent(contentsType::chara, 0);
    comments().newEvent(contentsType::level, 1);
    comments().newEvent(contentsType::item, -1);
    comments().newEvent(contentsType::item2, 9);
    EXPECT_THAT(heardWithin(11.5),
                ElementsAre("Little Meadow " + general(0), "Little Meadow " + general(2)));
    EXPECT_THAT(heardWithin(15), ElementsAre(poyorinLangs::COMMENT::OUT_SIDE.load(),
                                             poyorinLangs::COMMENT::OUT_SIDE2.load()));
}

TEST_F(CommentManagerTest, ReplacesASheetsNameByOneOfItsRowsInTheCurrentLanguage) {
    startQuietly();
    support::pickLanguage(Vornelli::lang::SystemLanguage::Japanese);
    // The matcher takes whole lines, so "say " has to give way to the row along with the sheet's
    // name.
    comments().setAndShowTxt("say kawaiiPoyorin", 99);
    EXPECT_THAT(heardWithin(1), ElementsAre(isFrom("kawaiiPoyorin")));
}

TEST_F(CommentManagerTest, ChatsByTheClockAndAboutTheLastStoryRead) {
    startQuietly();
    comments().loopStart();
    EXPECT_THAT(heardWithin(60), ElementsAre(isFrom("aisatsu", 1), isFrom("defaultTolk")));

    gameManager::instance->newEvent(contentsType::story, 0, false);
    EXPECT_THAT(heardWithin(15), ElementsAre(isFrom("story", 0)));

    // About 75 seconds have passed since 10:00. With these 3520 and the second away it is some
    // four seconds to 11:00, so the hour strikes while the test listens.
    host.clock.advance(3600 - 80);
    away(1);
    EXPECT_THAT(heardWithin(10), Contains("11:00" + general(7)));
}

TEST_F(CommentManagerTest, CongratulatesThreeTimesOnClearingEveryLevel) {
    startQuietly();
    // Throws away what the start itself may have said, so that the list below holds only the
    // congratulations.
    heardWithin(1);
    commentManager::completeAllStage();
    const auto cheer = isFrom("omedetou");
    EXPECT_THAT(heardWithin(18), ElementsAre(isFrom("hanyou", 17), cheer, cheer, cheer));
}

TEST_F(CommentManagerTest, StaysOffAfterARestart) {
    startQuietly();
    comments().setActive(false);
    restart(60);
    comments().showEvent(commentEvent::levelUp);
    EXPECT_THAT(heardWithin(1), IsEmpty());
    EXPECT_FALSE(comments().onComment);
}

}  // namespace
}  // namespace poyorin
