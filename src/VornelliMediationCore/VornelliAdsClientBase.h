#pragma once

#include "VornelliMediationCore/Clients.h"

namespace Vornelli::Mediation {

/// The base of every network's clients.
class VornelliAdsClientBase : public Component, public virtual IAdClient {
public:
    // The unit ids are empty while the settings asset is missing.
    static std::string AdmobBannerID();
    static std::string AdmobInterstitalID();
    static std::string AdmobRewordVideoID();
    static std::string GetAdmobNativeID(VornelliNativeAdsType type);

    void OnInitialized() override { initialized = true; }

protected:
    /// Calls `LoadAd` as soon as the client is initialised: once, however often it is asked for.
    void loadOnceInitialized();
    /// Makes a handler for the SDK's thread that has `step` run on the main thread, provided that
    /// the client still exists by then.
    Action queued(Action step);

    bool initialized = false;

private:
    Routine awaitInitialization();

    Routine initializedWaiting;
};

}  // namespace Vornelli::Mediation
