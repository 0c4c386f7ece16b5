#include "core/poyorinLangs.h"
#include "ui/rewards/RewardsTest.h"

namespace poyorin {
namespace {

using Celebration = RewardsTest;

TEST_F(Celebration, HoldsTimeUntilTheLastMessageIsAnsweredWithYes) {
    using namespace poyorinLangs::COMPLETE;
    startAtLevel(20);
    for (int id = 0; id < data().charaState->size(); ++id) {
        data().addItemData(contentsType::chara, id);
    }
    waitFor("celebration/hooray");

    for (const auto& message : {MSG1, MSG2, MSG3, MSG4}) {
        tap("celebration/hooray");
        EXPECT_EQ(textOf("dialog"), message.load());
        EXPECT_EQ(isShown("dialog/no"), message.id == MSG4.id);
        tapWhenReady(message.id == MSG4.id ? "dialog/no" : "dialog/yes");
        EXPECT_TRUE(isTimeStopped());
    }
    tap("celebration/hooray");
    tapWhenReady("dialog/yes");
    EXPECT_FALSE(isTimeStopped() || isShown("celebration"));
}

}  // namespace
}  // namespace poyorin
