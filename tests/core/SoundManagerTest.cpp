/*
 * Plays music, ambience and effects through soundManager on a host that logs every clip started.
 * Two measures are kept apart: timesPlayed tells whether a clip was started again, and isHeard
 * whether a source can be heard now. The first fixture launches the sound object alone, while the
 * field tests run a whole scene to cover adverts and returns from the background. The switches set
 * by snapShotDirection, effects first and music second, outlast a restart.
 */
#include "VornelliMediationCore/VornelliMediation.h"
#include "core/sound/soundManager.h"
#include "engine/assets/KeyValueStore.h"
#include "scenes/sound/Sound.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace poyorin {
namespace {

using enum soundManger_clipState;
using testing::ElementsAre;
using Vornelli::Mediation::VornelliMediation;

soundManager& sound() {
    return *soundManager::instance;
}

// Playing is not enough, because music that is switched off keeps running at no volume.
bool isHeard(const Ref<AudioSource>& source) {
    return source->isPlaying() && source->audibleVolume() > 0;
}

class SoundManagerTest : public support::DriverTest {
protected:
    void SetUp() override {
        launch([] { instantiate(buildSound); });
        step(2);
    }
};

TEST_F(SoundManagerTest, TheSwitchesOutlastARestartAndMusicOnlyFades) {
    EXPECT_THAT(host.audio.played, ElementsAre("default_forest", "hyoushigi"));
    sound().snapShotDirection(true, false);
    wait(1.6);
    EXPECT_FALSE(isHeard(sound().bgmSource));
    sound().snapShotDirection(true, true);
    wait(0.5);
    EXPECT_TRUE(isHeard(sound().bgmSource));
    // Still one start: the music faded out and back in without beginning again.
    EXPECT_EQ(host.audio.timesPlayed("default_forest"), 1);

    sound().snapShotDirection(false, false);
    // Emptied before the restart, so the log holds only what the new run plays with both switches
    // off.
    host.audio.played.clear();
    restart();
    wait(61);
    EXPECT_THAT(host.audio.played, testing::IsEmpty());
    sound().snapShotDirection(false, true);
    wait(61);
    // Effects are still off here, so the ambience follows the music switch.
    EXPECT_THAT(host.audio.played, ElementsAre("default_forest", testing::StartsWith("ambient_")));
}

TEST_F(SoundManagerTest, EffectsStartOneAFrameAndWaitForAChannel) {
    // Frees the channels of effects from the start before their number is cut to two.
    sound().StopAllSe();
    sound().seSources.resize(2);
    // One of the five starts at once and a second in a later frame; then both channels are busy.
    // Two more follow as channels free up, which leaves one waiting.
    for (int i = 0; i < 5; ++i) sound().PlaySe("get_present", SE);
    EXPECT_EQ(host.audio.timesPlayed("get_present"), 1);
    step(5);
    EXPECT_EQ(host.audio.timesPlayed("get_present"), 2);
    EXPECT_TRUE(waitUntil([&] { return host.audio.timesPlayed("get_present") == 4; }));

    // Switching effects off stops those playing and drops the one still waiting, so the count
    // stays at 4 after they are back on.
    sound().snapShotDirection(false, true);
    EXPECT_FALSE(sound().seSources[0]->isPlaying());
    sound().snapShotDirection(true, true);
    wait(5);
    EXPECT_EQ(host.audio.timesPlayed("get_present"), 4);
}

TEST_F(SoundManagerTest, AnEffectIsAlsoFoundInTheOtherSet) {
    sound().Play("add_money", SE);
    sound().Play("nothing", SE);
    EXPECT_EQ(host.audio.timesPlayed("add_money"), 1);
    // Only a name found in neither set is logged.
    EXPECT_EQ(host.log.takeErrors("nothing は SE にないよ"), 1);
}

TEST_F(SoundManagerTest, OtherMusicPlaysOnlyOnceTheFirstIsStoppedAndEndsTheAmbience) {
    sound().PlayBgmEffect("ambient_birds", BGM);
    // Ignored while the first music is on, and an ignored call must not end the ambience either.
    sound().Play("story_sound", BGM);
    EXPECT_EQ(host.audio.timesPlayed("story_sound"), 0);
    EXPECT_TRUE(sound().bgmEffect->isPlaying());

    sound().StopBgm();
    sound().Play("story_sound", BGM);
    EXPECT_EQ(host.audio.timesPlayed("story_sound"), 1);
    EXPECT_FALSE(sound().bgmEffect->isPlaying());
}

TEST_F(SoundManagerTest, TheSecondTrackTakesOverAndCanBeCalledBack) {
    sound().PlayBgm2("story_sound", BGM);
    // Asking again for the track that is on must not restart it.
    sound().PlayBgm2("story_sound", BGM);
    wait(1.1);
    EXPECT_FALSE(isHeard(sound().bgmSource));
    EXPECT_EQ(host.audio.timesPlayed("story_sound"), 1);

    sound().StopBgm2();
    sound().StopBgm2();
    wait(1);
    // Comes while the stop is still fading. The wait of 4 seconds outlasts that fade, so the
    // earlier stop must not silence the track that was called back.
    sound().PlayBgm2("story_sound", BGM);
    wait(4);
    EXPECT_TRUE(isHeard(sound().bgmSource2));
    EXPECT_EQ(host.audio.timesPlayed("story_sound"), 2);

    sound().StopBgm2();
    wait(3.1);
    EXPECT_TRUE(isHeard(sound().bgmSource));
    EXPECT_FALSE(sound().bgmSource2->isPlaying());
}

TEST_F(SoundManagerTest, TheEndOfAComicLeavesMusicOffThatWasSwitchedOff) {
    sound().snapShotDirection(true, false);
    sound().PlayBgm2("story_sound", BGM);
    sound().StopBgm2();
    wait(3.1);
    // Ending the second track brings back the first only if music is switched on.
    EXPECT_FALSE(isHeard(sound().bgmSource));
}

using FieldSoundTest = support::GameTest;

TEST_F(FieldSoundTest, AnAdMutesTheGameWithoutTouchingThePlayersChoice) {
    start("fieldSean");
    step();
    sound().snapShotDirection(false, true);
    const auto video = VornelliMediation::RewardBasedVideo();
    // Opening is reported twice on purpose: the second report must not take the muted state for
    // the player's choice. One closing then restores music on and effects off.
    for (int i = 0; i < 2; ++i) {
        video->OnAdOpening();
        step();
        EXPECT_FALSE(sound().onBgm);
    }
    EXPECT_EQ(keyValueStore().getInt("bgmDirection"), 1);
    video->OnAdClosed();
    step();
    EXPECT_TRUE(sound().onBgm);
    EXPECT_FALSE(sound().onSe);

    sound().snapShotDirection(true, true);
    // A closing without an opening must not bring back the choice remembered from the earlier
    // advert.
    VornelliMediation::Interstitial()->OnAdClosed();
    step();
    EXPECT_TRUE(sound().onSe);
}

TEST_F(FieldSoundTest, TheClappersGreetOnlyAfterALongAbsence) {
    start("fieldSean");
    wait(1);
    away(300);
    wait(0.5);
    // This one play comes from the start; 300 seconds away add none, while 302 do.
    EXPECT_EQ(host.audio.timesPlayed("hyoushigi"), 1);
    away(302);
    wait(0.5);
    EXPECT_EQ(host.audio.timesPlayed("hyoushigi"), 2);
}

}  // namespace
}  // namespace poyorin
