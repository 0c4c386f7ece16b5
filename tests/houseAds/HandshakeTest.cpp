/*
 * Follows an offer-wall install from the tap on an app to the paid reward. The game opens the
 * store page, later asks the other app through a type=1 link, gets a type=2 link back and pays,
 * while the stored state moves from WaitingForCallBack over WaitingForReward to Installed. Tests
 * stop the game between these steps, repeat links or send malformed ones, and check that coins
 * arrive once or nothing changes.
 */
#include <fstream>

#include "HouseAdsTest.h"
#include "VnAds/info/VornelliInfo.h"
#include "VornelliOfferWall/OfferWallUtils.h"
#include "ads/house/VornelliOfferWallRewardable.h"

namespace {

using namespace testing;
using namespace Vornelli::OfferWall::OfferWallUtils;
using Vornelli::Info::VornelliInfo;

// The last letter of the scheme spells the app addressed, counted from a as 0: d is 3 and h is 7.
// The to field names the same app.
constexpr const char* question = "tessard.vornelli.offerwall.d://res?from=7&to=3&type=1";
constexpr const char* callback = "tessard.vornelli.offerwall.h://res?from=3&to=7&type=2";

class Handshake : public HouseAdsTest {
protected:
    void receive(const std::string& link) {
        host.links.incoming.push_back(link);
        wait(0.3);
    }

    void startAndAskForApp3() {
        startWith();
        wait(1);
        tap("houseInterstitial/close");
        OfferWall::ShowWall();
        wait(0.3);
        tap("offerWall/app3/get");
    }

    void expectPaidOnce() {
        EXPECT_EQ(saved().money, 800);
        EXPECT_EQ(OfferWall::AppInstallState(3), InstallState::Installed);
    }
};

TEST_F(Handshake, TwoGamesConfirmAnInstallAndItIsPaidOnce) {
    const support::TemporaryFolder ours;
    const support::TemporaryFolder theirs;
    host.useDataFolder(ours.path());
    startAndAskForApp3();
    away(30);
    wait(1.2);
    ASSERT_THAT(host.links.opened, ElementsAre(storePage("penguinSlide"), question));
    quit();

    host.useDataFolder(theirs.path());
    host.links.incoming = {host.links.opened.back()};
    startLibraries([] { VornelliInfo::Info().AppID = 3; });
    ASSERT_EQ(host.links.opened.back(), callback);
    quit();

    // The callback starts the game, so the search for unpaid rewards finds this one under way.
    host.useDataFolder(ours.path());
    // A callback may come more than once: two copies wait at the start and a third follows after
    // the reward, yet 800 coins stay 800.
    host.links.incoming = {callback, callback};
    start();
    wait(6);
    EXPECT_EQ(textOf("installReward/amount"), "+800");
    receive(callback);
    expectPaidOnce();

    kill();
    start("fieldSean");
    wait(2);
    expectPaidOnce();
}

TEST_F(Handshake, ARewardClearsOnlyItsOwnAppFromTheOpenViews) {
    startAndAskForApp3();
    OfferWall::ShowInterstitial(3);
    OfferWall::ShowInterstitial(5);
    receive(callback);
    expectPaidOnce();
    EXPECT_THAT(listed("offerWall"), ElementsAre("app5", "app10"));
    EXPECT_EQ(textOf("offerInterstitial/name"), "Ninja Hop");
    EXPECT_THAT(illegibleTexts(), IsEmpty());
}

TEST_F(Handshake, AGameStoppedHalfWayPaysAtItsNextStart) {
    startAndAskForApp3();
    host.links.incoming = {callback};
    step();
    // One step stores the confirmation but pays nothing yet. The kill falls into this gap, and the
    // next start pays from the stored state.
    ASSERT_EQ(OfferWall::AppInstallState(3), InstallState::WaitingForReward);
    kill();
    start("fieldSean");
    wait(1);
    expectPaidOnce();
}

TEST_F(Handshake, ARewardOutsideTheFieldWaitsForItAndNeedsNoIcon) {
    writeSave();
    startLibraries();
    OfferWall::Instance()->AppInstallCompleted(4);
    wait(0.2);
    EXPECT_FALSE(isShown("installReward"));
    EXPECT_EQ(OfferWall::AppInstallState(4), InstallState::WaitingForReward);

    engine::app().scenes().load("fieldSean");
    wait(0.2);
    EXPECT_EQ(saved().money, 800);
    EXPECT_EQ(OfferWall::AppInstallState(4), InstallState::Installed);
}

TEST_F(Handshake, OnlyTheFirstWaitingAppIsAskedAtATime) {
    startLibraries([] {
        for (const int id : {10, 3})
            OfferWall::SaveAppInstallState(id, InstallState::WaitingForCallBack);
    });
    wait(3);
    // App 10 was stored first, yet app 3 is the one asked, so the order of storing does not
    // decide.
    EXPECT_THAT(host.links.opened, ElementsAre(question));
}

TEST_F(Handshake, BadLinksAreLoggedAndChangeNothing) {
    constexpr const char* missing = "値を取得できませんでした";
    constexpr const char* noNumber = "値を変換できませんでした";
    // 4294967299 is 2^32 + 3 and would turn into 3 if cut to 32 bits. An empty from counts as
    // given but not as a number. %33 decodes to 3, so the last case gets as far as the wrong
    // receiver, 8.
    const std::pair<const char*, const char*> cases[] = {
        {"", missing},
        {"?from=3&to=7", missing},
        {"?from=3&to=7&type=2&from=5", missing},
        {"?from=c&to=7&type=2", noNumber},
        {"?from=&to=7&type=2", noNumber},
        {"?from=4294967299&to=7&type=2", noNumber},
        {"?from=3%00&to=7&type=2", noNumber},
        {"?from=3&to=7&type=2%3", noNumber},
        {"?from=3&to=7&type=7", "typeをMessageTypeに変換できませんでした"},
        {"?from=%33&to=8&type=2", "AppIDが違います"}};
    startLibraries();
    // With app 3 waiting, a malformed link taken for a real callback would change this state,
    // which is checked at the end.
    OfferWall::SaveAppInstallState(3, InstallState::WaitingForCallBack);
    const std::string start = ConvertToScheme(7) + "://res";
    for (const auto& [query, error] : cases) {
        host.links.incoming = {start + query};
        step();
        EXPECT_EQ(host.log.takeErrors(std::string("[VornelliOfferWall] Received scheme error : ") +
                                      error),
                  1)
            << query;
    }

    // Both links are well formed. Type 0 does not confirm anything, and nobody waits for app 5.
    host.links.incoming = {start + "?from=3&to=7&type=0", start + "?from=5&to=7&type=2"};
    step(3);
    EXPECT_EQ(OfferWall::AppInstallState(3), InstallState::WaitingForCallBack);
    EXPECT_EQ(OfferWall::AppInstallState(5), InstallState::NotInstalled);
    EXPECT_THAT(host.links.opened, IsEmpty());
}

TEST_F(Handshake, TheDesktopEntryRegistersTheGamesOwnScheme) {
    launch([] {});
    std::ifstream file(POYORIN_SOURCE_DIR "/packaging/poyorin.desktop");
    const std::string entry(std::istreambuf_iterator<char>(file), {});
    // The closing semicolon keeps a longer scheme that starts the same way from passing.
    EXPECT_THAT(entry,
                HasSubstr("x-scheme-handler/" + ConvertToScheme(VornelliInfo::AppID()) + ";"));
}

TEST(OfferWallRules, SchemesSpellAppIdsAndRewardsFollowTheirTable) {
    // 1234567890 brings in all ten digits.
    for (const int id : {0, 7, 1234567890})
        EXPECT_EQ(ConvertSchemeToAppID(ConvertToScheme(id)), id);
    EXPECT_EQ(ConvertSchemeToAppID("tessard.vornelli.offerwall"), -1);
    for (const auto& [id, coins] :
         {std::pair{-1, 0}, {4, 800}, {5, 1200}, {6, 1500}, {9, 1200}, {12, 1500}}) {
        EXPECT_EQ(poyorin::VornelliOfferWallRewardable::GetReward(id), coins) << id;
    }
}

}  // namespace
