#pragma once

#include "VornelliMediationCore/Clients.h"

namespace Vornelli::Mediation {
inline namespace Common {

/// A native ad that is always there, and shows its view's template as it is.
class NativeDummyClient : public Component, public INativeAdClient {
public:
    static constexpr bool IS_SHOW_DUMMY_MSG = true;

    /// A client on a new child of `parent`.
    static Ref<INativeAdClient> Create(VornelliNativeAdsType type, Object& parent);
    void Initarize(VornelliNativeAdsType type);

    bool IsLoaded() const override { return true; }
    VornelliNativeAdsType AdsType() const override { return Type; }
    void LoadAd() override;
    void LoadObj(Object& parent) override;

private:
    VornelliNativeAdsType Type = VornelliNativeAdsType::TYPE_1;
    Ref<Object> AdsData;
    Ref<Object> AdsObj;
};

}  // namespace Common
}  // namespace Vornelli::Mediation
