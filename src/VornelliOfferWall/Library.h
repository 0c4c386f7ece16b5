#pragma once

// What every file of the offer wall needs of the engine and of the house ads.

#include "VnAds/records.h"

namespace Vornelli::OfferWall {
using namespace engine;  // NOLINT(google-build-using-namespace): it is written in its terms.
using Ads::vnAdsInterContent;
using Ads::vnAdsMeta;
using Ads::vnAdsNativeContent;
using Ads::vnAdsNativeData;
using lang::SystemLanguage;
}  // namespace Vornelli::OfferWall
