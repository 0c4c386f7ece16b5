/*
 * Acts as a native ad by showing the template of its type unfilled. Create makes a named child
 * object, adds the client to it and calls Initarize, which must come before LoadObj because it
 * sets the type that picks the template. The view is instantiated by the first successful LoadObj
 * and moved to the given parent by later ones.
 */
#include "VornelliMediationCore/simulated/NativeDummyClient.h"

#include "VornelliMediationCore/VornelliNativeAdsObj.h"
#include "VornelliMediationCore/simulated/DummyClient.h"

namespace Vornelli::Mediation {
inline namespace Common {
namespace {

std::string nameOf(VornelliNativeAdsType type) {
    // The number is the enum's value plus one, so a value of 0 gives "TYPE_1".
    return fmt::format("TYPE_{}", int(type) + 1);
}

}  // namespace

Ref<INativeAdClient> NativeDummyClient::Create(VornelliNativeAdsType type, Object& parent) {
    auto& client = parent.addChild("NativeDummyClient_" + nameOf(type)).add<NativeDummyClient>();
    client.Initarize(type);
    return client;
}

void NativeDummyClient::Initarize(VornelliNativeAdsType type) {
    Type = type;
    AdsData = instantiate([](Object& object) { object.name = "NativeAdsLoaderObject"; });
}

void NativeDummyClient::LoadAd() {
    constexpr double loadSeconds = 2;
    // Only the event is delayed; IsLoaded does not wait for it.
    run(after(loadSeconds, [this] { OnNativeAdLoaded(); }));
}

void NativeDummyClient::LoadObj(Object& parent) {
    if (AdsObj) {
        AdsObj->setParent(parent);
        AdsObj->setActive(true);
    } else if (const Template view = VornelliNativeUtil::LoadObj(Type)) {
        AdsObj = instantiate(view, &parent);
    } else {
        // AdsObj stays unset, so the next call looks for the template again.
        logError("There is no view for native ads of {}", nameOf(Type));
    }
    if (IS_SHOW_DUMMY_MSG) logDummyOperation(nameOf(Type) + "_LoadObj");
}

}  // namespace Common
}  // namespace Vornelli::Mediation
