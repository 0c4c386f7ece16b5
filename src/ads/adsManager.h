#pragma once

#include "VornelliMediationCore/Clients.h"
#include "core/Game.h"

namespace poyorin {

/// Stops game time while an interstitial or a video is on the screen.
class adsManager : public Component {
public:
    static inline Ref<adsManager> instance;

    void OnAdOpening();
    void OnAdClosed();

private:
    void onCreate() override;
    void onStart() override { run(subscribe()); }
    void onDisable() override;
    Routine subscribe();

    /// What it listens to. The clients may end before it does.
    std::vector<Ref<Vornelli::Mediation::IAdClient>> clients_;
};

}  // namespace poyorin
