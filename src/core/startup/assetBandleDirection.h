#pragma once

#include "core/Game.h"
#include "engine/assets/BundleDownloader.h"

namespace poyorin {

/// The forerunner of `assetLoader`: it only fetches the manifest, from the product's website.
class assetBandleDirection : public Component {
public:
    bool isReady() const { return isReady_; }

private:
    void onStart() override;
    void onUpdate() override;

    BundleDownloader downloader_;
    bool isReady_ = false;
};

}  // namespace poyorin
