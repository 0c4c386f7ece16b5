/*
 * Starts at level 20 with all characters added, which brings up the celebration, and answers its
 * four messages. Time stands still until the fourth is answered with yes.
 */
#include "core/poyorinLangs.h"
#include "ui/rewards/RewardsTest.h"

namespace poyorin {
namespace {

class Celebration : public RewardsTest {
protected:
    void SetUp() override {
        startAtLevel(20);
        for (int id = 0; id < data().charaState->size(); ++id) {
            data().addItemData(contentsType::chara, id);
        }
    }
};

TEST_F(Celebration, HoldsTimeUntilTheLastMessageIsAnsweredWithYes) {
    using namespace poyorinLangs::COMPLETE;
    waitFor("celebration/hooray");

    for (const auto& message : {MSG1, MSG2, MSG3, MSG4}) {
        tap("celebration/hooray");
        EXPECT_EQ(textOf("dialog"), message.load());
        EXPECT_EQ(isShown("dialog/no"), message.id == MSG4.id);
        // Declining the fourth message leaves the celebration up, so hooray can be tapped once
        // more after the loop.
        tapWhenReady(message.id == MSG4.id ? "dialog/no" : "dialog/yes");
        EXPECT_TRUE(isTimeStopped());
    }
    tap("celebration/hooray");
    tapWhenReady("dialog/yes");
    EXPECT_FALSE(isTimeStopped() || isShown("celebration"));
}

TEST_F(Celebration, LeavesTheComicThatItInterruptedAsItWas) {
    gameManager::instance->showStory(0);
    waitFor("celebration/hooray");
    for (int message = 0; message < 4; ++message) {
        // The back key does here what a tap on hooray does in the other test.
        back();
        tapWhenReady("dialog/yes");
    }
    // The comic beneath still holds time, which runs again once that is closed too.
    EXPECT_TRUE(isTimeStopped());
    tap("viewer/close");
    EXPECT_FALSE(isTimeStopped());
}

}  // namespace
}  // namespace poyorin
