#pragma once

#include "VnAds/records.h"

namespace vnAdsLoadSample {

/// Tries out the house ads and logs what happens. It empties the key-value store that is open.
class VnAdsLoadSample : public engine::Component {
public:
    engine::Ref<engine::Button> InterBtn;
    engine::Ref<engine::Button> WallBtn;
    engine::Ref<engine::Text> ShareTxt;
    engine::Ref<engine::Object> IconParent;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
};

}  // namespace vnAdsLoadSample
