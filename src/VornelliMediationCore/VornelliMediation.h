#pragma once

#include "VornelliMediationCore/Clients.h"

namespace Vornelli::Mediation {

struct MediationSetting;

/// The way to the ad clients, by their role. They are the components of one object template, so
/// swapping that swaps the networks. A role that the template does not fill reads as null.
class VornelliMediation : public Component {
public:
    static inline Ref<VornelliMediation> Instance;

    /// Starts the ad SDK. Only the first call counts.
    static void Initialize();
    /// The SDK has reported that it is ready.
    static bool Initialized();
    /// Part of the library's interface, but never raised: ask `Initialized` instead.
    static Event<>& OnInitialized();

    static Ref<IInterstitialClient> Interstitial();
    static Ref<IRewardBasedVideoAdClient> RewardBasedVideo();
    static Ref<IBannerClient> Banner();

    static Ref<INativeAdClient> NativeAds1();
    static Ref<INativeAdClient> NativeAds2();
    static std::vector<Ref<INativeAdClient>> NativeAdsAry();

    /// Null while the asset is missing.
    static std::shared_ptr<const MediationSetting> Setting();
    /// Made from the template on first use; null while that is missing.
    static Ref<Object> ClientsObject();

    template <class T>
    static Ref<T> GetSafeClientCompornent() {
        const Ref<Object> clients = ClientsObject();
        return clients ? clients->get<T>() : nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> GetSafeClientCompornents() {
        const Ref<Object> clients = ClientsObject();
        return clients ? clients->getAll<T>() : std::vector<Ref<T>>();
    }

    template <class T>
    static Ref<T> GetInterFace() {
        return GetSafeClientCompornent<T>();
    }

    /// A simulated client in the role `T`, on a new child of the facade's object.
    template <class T>
    static Ref<T> CreateDummy() {
        Object& dummy = createDummyObject(typeid(T));
        return dummy.get<T>();
    }

private:
    static Object& createDummyObject(const std::type_info& role);

    void onCreate() override;
    void onUpdate() override;
};

}  // namespace Vornelli::Mediation
