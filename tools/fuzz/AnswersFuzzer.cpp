// What servers send as JSON: the info, the offer wall's state and the records inside bundles.

#include "VnAds/info/VornelliInfoData.h"
#include "VornelliOfferWall/Models.h"
#include "core/data/downloads.h"
#include "fuzz/Fuzzing.h"
#include "platform/Http.h"

namespace {

using namespace Vornelli;

void readInfo(const std::string& text) {
    const auto answer = Info::AppClientData::parse(text);
    if (!answer) return;
    Info::VornelliInfoData settings;
    settings.merge(*answer);
    fuzz::expect(settings.VnAdsGetUrl.empty() || platform::isWebUrl(settings.VnAdsGetUrl),
                 "bundles come only from the web");
    const std::string cached = answer->toJson();
    fuzz::expect(Info::AppClientData::parse(cached).value().toJson() == cached,
                 "the cached info reads back");
}

void readOfferWallState(const std::string& text) {
    using State = OfferWall::Models::OfferWallStateDataFromServer;
    State state;
    State cached;
    if (state.overwrite(text)) cached.overwrite(state.toJson());
    fuzz::expect(state.toJson() == cached.toJson(), "a state is cached whole or changes nothing");
}

template <class... Records>
void readRecords(const std::string& text) {
    static const std::string picture =
        engine::app().service<platform::PngCodec>().encode(platform::Bitmap(1, 1));
    engine::AssetBundle bundle("fuzzed", {{"record.json", text}, {"a.png", picture}});
    (bundle.load<Records>("record"), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::input(data, size);
    readInfo(text);
    readOfferWallState(text);
    readRecords<Ads::vnAdsMetaData, Ads::vnAdsInterData, Ads::vnAdsWallData, poyorin::bannerInfo,
                poyorin::bunneyInfo, poyorin::socialInfo>(text);
    return 0;
}
