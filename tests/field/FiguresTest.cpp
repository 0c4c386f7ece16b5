/*
 * Checks the figures around the field and what they pay: the present, Omochi, the mascot and the
 * walker. askPresent and awaitWalker bring their figure on screen, and the test then taps it or
 * leaves it alone. Moods are read from the sprites on show. When the mascot and Omochi nap
 * together, one sheet shows them both and the mascot's own renderer is off.
 */
#include "FieldTest.h"
#include "devserver/Content.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "field/figures/field_chikuwa.h"
#include "field/figures/field_omochi.h"

namespace poyorin {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

class FiguresTest : public FieldTest {
protected:
    void askPresent() {
        open();
        away(4000);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(waitUntil([] { return isShown("present/box"); }));
        tap("present");
        wait(0.3);
    }

    void awaitWalker(int lastIcon) {
        devserver::serveGameBundles(server);
        // The address has to be in place before open starts the game.
        host.device.details.servers = server.url();
        open([](saveData& save) { save.openCloseApp = 7; });
        // Set before the walker appears, because its arrival moves the counter on: 0 becomes 1,
        // and -7 becomes 0.
        keyValueStore().setInt(iconKey, lastIcon);
        ASSERT_TRUE(waitUntil([] { return isShown("bunney/body"); }));
        wait(9);
    }

    static field_chikuwa& mascot() { return *tables().chikuwa; }
    static bool mascotIsIdle() { return mascot().render->sprite == mascot().idleSprite; }
    /// The sheet of frames that it shows.
    static std::string lookOfOmochi() {
        const SpriteRef& frame = mascot().omochi->render->sprite;
        // Looking the current frame up in whole sheets makes the answer independent of how far the
        // animation has run.
        for (const std::string sheet : {"doze", "dream", "together", "tuckedIn"}) {
            const auto frames = dataManager::loadSliceSprite(contentsType::omochi, sheet);
            if (std::ranges::find(frames, frame) != frames.end()) return sheet;
        }
        return "(another)";
    }

    static constexpr const char* iconKey = "cm_charaController_beforeIconCount";
    devserver::DevServer server;
};

TEST_F(FiguresTest, APresentPaysOnceAfterItsVideo) {
    askPresent();
    tap("dialog/yes");
    ASSERT_TRUE(waitUntil([] { return game().isStopTime; }));
    EXPECT_EQ(game().money, 0);
    // No pay has come while the video holds time; once the present is gone, it has come exactly
    // once.
    ASSERT_TRUE(waitUntil([] { return !isShown("present"); }));
    EXPECT_EQ(game().money, game().PresentGetMoney());
    EXPECT_FALSE(game().isStopTime);
}

TEST_F(FiguresTest, APresentThatIsDeclinedIsGone) {
    askPresent();
    tap("dialog/no");
    EXPECT_FALSE(isShown("present"));
    EXPECT_EQ(game().money, 0);
}

TEST_F(FiguresTest, APresentWhoseVideoIsCutShortPaysNothing) {
    askPresent();
    tap("dialog/yes");
    wait(1);
    tap("adCard/close");
    // The wait gives a wrong payment time to show. The present is still visible but no longer
    // takes a tap, so it can't offer a second video.
    wait(3);
    EXPECT_EQ(game().money, 0);
    EXPECT_THROW(tap(shown("present")), std::runtime_error);
    EXPECT_TRUE(isShown("present/box"));
}

TEST_F(FiguresTest, OmochiPaysOnceAfterMoreThan320SecondsAway) {
    open();
    // The limit itself is not enough: exactly 320 seconds bring no twinkle.
    away(320);
    EXPECT_FALSE(isShown("omochi/twinkle"));
    away(322);
    tap("omochi/twinkle");
    EXPECT_EQ(game().money, game().OmochiGetMoney());
    EXPECT_FALSE(isShown("omochi/twinkle"));
}

TEST_F(FiguresTest, OmochiDressesForTheRoomAndSleepsBesideTheMascotUntilAPlateIsFilled) {
    for (const auto& [room, look] :
         {std::pair{"", "doze"}, {"room1", "doze"}, {"room2", "dream"}}) {
        open([room](saveData& save) { save.roomSpriteName = room; });
        EXPECT_EQ(lookOfOmochi(), look) << room;
    }

    // The plates are empty from the start, and 14 starts in 100 draw a nap for the two of them.
    int starts = 0;
    // Each start takes the next seed until the mascot's renderer is off, the sign of a shared nap.
    // At 14 in 100, a run of 99 starts without one is next to impossible.
    do {
        host.device.details.randomSeed = ++starts;
        open();
        ASSERT_LT(starts, 100) << "the mascot never naps";
    } while (mascot().render->isEnabled());
    EXPECT_EQ(lookOfOmochi(), "together");

    tap("table0/plate");
    step();
    EXPECT_EQ(lookOfOmochi(), "tuckedIn");
    EXPECT_TRUE(mascot().render->isEnabled());
}

TEST_F(FiguresTest, FoodLeftFromLastTimeKeepsTheNapForWhenThePlatesRunOut) {
    // Some starts draw a nap when the plates first run out; none spends it while they are filled.
    int naps = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        host.device.details.randomSeed = seed;
        open([](saveData& save) { save.beforeHasFoodCount = 2; });
        // The look is doze and not together, so no nap begins while there is food.
        EXPECT_EQ(lookOfOmochi(), "doze") << seed;
        ASSERT_TRUE(waitUntil([] { return tables().nowEmptyFood() == 1; }, 120));
        naps += mascot().render->isEnabled() ? 0 : 1;
        kill();
    }
    EXPECT_GT(naps, 0);
}

TEST_F(FiguresTest, TheMascotFretsUntilAPlateIsFilledEvenWithOmochiGone) {
    open();
    wait(25);
    EXPECT_FALSE(mascotIsIdle());

    // Two frames with the camera far off make Omochi leave. The mascot must then still recover
    // when a plate is filled, with no partner to rely on.
    const Vec2 home = std::exchange(Camera::main()->object().localPosition, {-30, 0});
    step(2);
    Camera::main()->object().localPosition = home;
    EXPECT_FALSE(isShown("omochi"));

    tap("table0/plate");
    EXPECT_TRUE(mascotIsIdle());
    EXPECT_TRUE(mascot().render->isEnabled());
}

TEST_F(FiguresTest, TheWalkerPaysAndLeadsToTheNextAppsPage) {
    awaitWalker(0);
    EXPECT_EQ(keyValueStore().getInt(iconKey), 1);
    tap("bunney/body");
    EXPECT_EQ(game().money, game().PresentGetMoney());
    // The pay is there right at the tap, while the page gets 1.1 seconds to open.
    wait(1.1);
    EXPECT_THAT(host.links.opened, ElementsAre(EndsWith("/android")));
    away(5);
    EXPECT_FALSE(isShown("bunney"));
}

TEST_F(FiguresTest, TheWalkerCopesWithABadCounterAndWalksOff) {
    awaitWalker(-7);
    EXPECT_EQ(keyValueStore().getInt(iconKey), 0);
    // Without a tap, 5 seconds away don't remove the walker, unlike after a tap; it has to walk
    // off by itself.
    away(5);
    EXPECT_TRUE(isShown("bunney/body"));
    EXPECT_TRUE(waitUntil([] { return !isShown("bunney"); }, 60));
}

}  // namespace
}  // namespace poyorin
