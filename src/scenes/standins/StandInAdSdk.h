#pragma once

#include "core/Game.h"
#include "platform/AdSdk.h"

namespace poyorin {

/// The ad SDK of a host that has none. It sends nothing anywhere: an ad loads whenever the network
/// is reachable, and shows as a card in the window. Like a real SDK it reports from another
/// thread, the host's worker.
class StandInAdSdk : public platform::AdSdk {
public:
    void initialize(Action onReady) override;
    std::shared_ptr<platform::Ad> createAd(const platform::AdUnit& unit) override;
};

}  // namespace poyorin
