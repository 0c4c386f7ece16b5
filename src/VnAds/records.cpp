#include "VnAds/records.h"

#include "VnAds/info/ServerJson.h"
#include "engine/assets/AssetBundle.h"

namespace Vornelli::Ads {
namespace {

using Info::readMember;

template <class Record, class ReadRest>
void readContents(const Json& json, RecordsByApp<Record>& data, ReadRest readRest) {
    const Json& contents = json.at("contents");
    Info::require(contents.is_array() && contents.size() <= Info::longestList, "a short list");
    for (const Json& entry : contents) {
        Record& record = data.contents.emplace_back();
        readMember(entry, "appID", record.appID);
        readRest(entry, record);
    }
}

}  // namespace

void from_json(const Json& json, vnAdsMetaData& data) {
    readContents(json, data, [](const Json& entry, vnAdsMeta& meta) {
        readMember(entry, "appName", meta.appName);
        readMember(entry, "appDisc", meta.appDisc);
        readMember(entry, "iosUrl", meta.iosUrl);
        readMember(entry, "androidUrl", meta.androidUrl);
    });
}

void from_json(const Json& json, vnAdsInterData& data, AssetBundle& bundle) {
    readContents(json, data, [&](const Json& entry, vnAdsInterContent& content) {
        std::vector<std::string> frames;
        readMember(entry, "sprites", frames);
        for (const std::string& name : frames) {
            if (SpriteRef frame = bundle.sprite(name)) content.sprites.push_back(std::move(frame));
        }
        readMember(entry, "animSpeed", content.animSpeed);
        readMember(entry, "animLoop", content.animLoop);
    });
}

void from_json(const Json& json, vnAdsWallData& data, AssetBundle& bundle) {
    readContents(json, data, [&](const Json& entry, vnAdsWallContent& content) {
        std::string name;
        readMember(entry, "sprite", name);
        content.sprite = bundle.sprite(name);
    });
}

}  // namespace Vornelli::Ads
