/*
 * Drives the mediation facade and its simulated ad clients without a real ad network. The first
 * two tests differ in whether a client template is registered before Initialize, which decides
 * whether the facade has clients to hand out. The third goes through a native client directly and
 * follows one view as it moves between parents.
 */
#include "VornelliMediationCore/VornelliMediation.h"
#include "VornelliMediationCore/VornelliNativeAdsObj.h"
#include "VornelliMediationCore/simulated/DummyClient.h"
#include "VornelliMediationCore/simulated/NativeDummyClient.h"
#include "engine/assets/Assets.h"
#include "scenes/ads/Mediation.h"
#include "support/EngineTest.h"

namespace {

using namespace Vornelli::Mediation;
using testing::ElementsAre;
using SimulatedClients = support::EngineTest;

TEST_F(SimulatedClients, OneDummyPlaysEveryRoleWithinTheFrame) {
    // The template has to be registered before Initialize, or the facade ends up with no clients,
    // as the next test shows.
    assets().addTemplate(VornelliMediationDefine::RESOUCES_LOAD::CLIENTS,
                         [](Object& root) { root.add<DummyClient>(); });
    // Showing a banner before Initialize is reported as exactly one error and does not throw.
    VornelliMediation::Banner()->ShowBannerView();
    EXPECT_EQ(host.log.takeErrors("Initarize"), 1);
    VornelliMediation::Initialize();
    EXPECT_TRUE(VornelliMediation::Initialized());

    std::vector<std::string> heard;
    const auto video = VornelliMediation::RewardBasedVideo();
    // The object serves as the owner under which the listeners are registered.
    const Object* owner = &newObject();
    video->OnAdOpening.add(owner, [&] { heard.emplace_back("opening"); });
    video->OnAdRewarded.add(owner, [&](const auto&) { heard.emplace_back("rewarded"); });
    video->OnAdClosed.add(owner, [&] { heard.emplace_back("closed"); });
    video->ShowRewardBasedVideoAd([&](const auto& reward) { heard.push_back(reward->Type); });
    VornelliMediation::Interstitial()->ShowInterstitial([&] { heard.emplace_back("over"); });
    // The listeners sit on the video only, yet they also hear the interstitial open and close,
    // because one DummyClient plays both roles. No time passes between the two calls, so the whole
    // sequence runs inside them.
    EXPECT_THAT(heard,
                ElementsAre("opening", "TEST", "rewarded", "closed", "opening", "over", "closed"));

    // Showing uses up the loaded ad. The next one is ready between 2.9 and 3.1 seconds later.
    wait(2.9);
    EXPECT_FALSE(video->IsLoaded());
    wait(0.2);
    EXPECT_TRUE(video->IsLoaded());
}

TEST_F(SimulatedClients, WithoutATemplateThereAreNoClientsButADummyCanBeMade) {
    VornelliMediation::Initialize();
    EXPECT_FALSE(VornelliMediation::Interstitial());
    EXPECT_FALSE(VornelliMediation::NativeAds1());
    EXPECT_TRUE(VornelliMediation::CreateDummy<IBannerClient>());
    EXPECT_TRUE(isShown("VornelliMediation/IBannerClient"));
    step();
}

TEST_F(SimulatedClients, ANativeAdKeepsItsOneViewAndItsImages) {
    poyorin::installMediation();
    const auto client = NativeDummyClient::Create(VornelliNativeAdsType::TYPE_2, newObject());
    client->LoadObj(newObject("first"));
    auto& view = *shown("first/NativeAdsObj2").get<VornelliNativeAdsObj>();
    // The view is switched off so that the second load has to show it again as well as move it.
    view.viewObject().setActive(false);
    client->LoadObj(newObject("second"));
    EXPECT_EQ(findShown("second/NativeAdsObj2"), &view.viewObject());

    EXPECT_TRUE(view.GetImageRenders(0).empty());
    EXPECT_EQ(view.GetImageRenders(3).front(), view.GetImageRender());
    // Asking for five images yields three, and the parent then holds three children, so repeated
    // requests do not pile up objects.
    EXPECT_EQ(view.GetImageRenders(5).size(), 3U);
    EXPECT_EQ(view.ImageRenderParent->children().size(), 3U);
}

}  // namespace
