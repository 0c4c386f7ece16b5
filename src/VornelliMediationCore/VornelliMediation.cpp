/*
 * Creates the ad clients from a template, starts the SDK and hands the clients out by role. The
 * SDK's report only sets an atomic flag; `onUpdate` polls it and then drains the queue, where
 * `hold` has put an `OnInitialized` call for a client on its first use. A client fetched early
 * thus waits for the SDK, and one fetched late for the next update.
 */
#include "VornelliMediationCore/VornelliMediation.h"

#include <cxxabi.h>

#include "VornelliMediationCore/ActionQueue.h"
#include "VornelliMediationCore/MediationSetting.h"
#include "VornelliMediationCore/simulated/DummyClient.h"

namespace Vornelli::Mediation {
namespace {

using Paths = VornelliMediationDefine::RESOUCES_LOAD;

// The state behind the facade's static methods, kept by the application.
struct Library {
    Ref<Object> clients;
    Ref<IBannerClient> banner;
    Ref<IInterstitialClient> interstitial;
    Ref<IRewardBasedVideoAdClient> rewardBasedVideo;
    bool IsEndInit = false;
    /// Shared with the SDK's thread, which may report after the game has ended.
    std::shared_ptr<std::atomic<bool>> Initialized = std::make_shared<std::atomic<bool>>(false);
    ActionQueue waitingForInitializeQueue;
    Event<> OnInitialized;
};

Library& library() {
    return app().state<Library>();
}

/// The first use of a client is what gets it initialised.
template <class Client>
Ref<Client> hold(Ref<Client>& held) {
    if (held) return held;
    held = VornelliMediation::GetSafeClientCompornent<Client>();
    if (!held) return nullptr;
    // Queued even when the SDK is ready, so `OnInitialized` does not run inside the getter.
    library().waitingForInitializeQueue.push([client = held] { client->OnInitialized(); });
    return held;
}

// Searches the clients on each call and takes the first of the type. The native role has no
// `OnInitialized`, so it does not go through `hold`.
Ref<INativeAdClient> nativeAdsOf(VornelliNativeAdsType type) {
    for (const auto& client : VornelliMediation::NativeAdsAry()) {
        if (client->AdsType() == type) return client;
    }
    return nullptr;
}

std::string unqualifiedName(const std::type_info& type) {
    // The demangler allocates its result with `malloc`, hence `free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Keeps what follows the last colon: `Vornelli::Mediation::Common::IBannerClient` gives
    // `IBannerClient`. Without a colon `npos + 1` wraps round to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

void VornelliMediation::Initialize() {
    // The flag is set before any work, so a call made from within the steps below returns as well.
    if (std::exchange(library().IsEndInit, true)) return;
    // This component's `onUpdate` drains the queue; without it no client would hear that the SDK
    // is ready.
    newPersistentObject("VornelliMediation").add<VornelliMediation>();

    const auto CantLoadAds = GetInterFace<ICantLoadAds>();
    const auto video = GetInterFace<ICantLoadAdsDelegate>();
    // Joined before the SDK starts. A template may lack either role, and then videos go without a
    // replacement.
    if (CantLoadAds && video) CantLoadAds->SetAd(video);

    const auto initalizer = GetInterFace<IInitializeClient>();
    if (!initalizer) return logWarning("There is no ad network to initialise");
    // May run on another thread, so it touches nothing but the flag.
    initalizer->Initialize([isReady = library().Initialized] { *isReady = true; });
}

bool VornelliMediation::Initialized() {
    return *library().Initialized;
}

Event<>& VornelliMediation::OnInitialized() {
    return library().OnInitialized;
}

Ref<IInterstitialClient> VornelliMediation::Interstitial() {
    return hold(library().interstitial);
}

Ref<IRewardBasedVideoAdClient> VornelliMediation::RewardBasedVideo() {
    return hold(library().rewardBasedVideo);
}

Ref<IBannerClient> VornelliMediation::Banner() {
    return hold(library().banner);
}

Ref<INativeAdClient> VornelliMediation::NativeAds1() {
    return nativeAdsOf(VornelliNativeAdsType::TYPE_1);
}

Ref<INativeAdClient> VornelliMediation::NativeAds2() {
    return nativeAdsOf(VornelliNativeAdsType::TYPE_2);
}

std::vector<Ref<INativeAdClient>> VornelliMediation::NativeAdsAry() {
    return GetSafeClientCompornents<INativeAdClient>();
}

std::shared_ptr<const MediationSetting> VornelliMediation::Setting() {
    return assets().data<MediationSetting>(Paths::SETTING);
}

Ref<Object> VornelliMediation::ClientsObject() {
    Ref<Object>& clients = library().clients;
    if (clients) return clients;
    // With the template missing nothing is stored, so the next call looks for it again.
    if (const Template build = assets().findTemplate(Paths::CLIENTS)) {
        clients = instantiate(build);
        clients->keepAcrossScenes();
    }
    return clients;
}

Object& VornelliMediation::createDummyObject(const std::type_info& role) {
    // Needs a live `Instance`, so the facade's object has to exist before a dummy is asked for.
    Object& dummy = Instance->object().addChild(unqualifiedName(role));
    dummy.add<DummyClient>();
    return dummy;
}

void VornelliMediation::onCreate() {
    // Only the component that wins the claim to `Instance` keeps its object across scenes.
    if (claimInstance(Instance, *this)) object().keepAcrossScenes();
}

void VornelliMediation::onUpdate() {
    // Until the flag is set the calls stay queued in their order. Later uses of a client are
    // picked up here too, as this goes on every frame.
    if (Initialized()) library().waitingForInitializeQueue.drain();
}

}  // namespace Vornelli::Mediation
