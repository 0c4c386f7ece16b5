#include "core/data/downloads.h"

#include "engine/assets/Json.h"

namespace poyorin {
namespace {

template <class Field>
void readIfThere(const Json& json, const char* name, Field& field) {
    const auto found = json.find(name);
    if (found != json.end() && !found->is_null()) found->get_to(field);
}

}  // namespace

void from_json(const Json& json, bannerInfo& record) {
    readIfThere(json, "url1_iOS", record.url1_iOS);
    readIfThere(json, "url2_iOS", record.url2_iOS);
    readIfThere(json, "url1_Android", record.url1_Android);
    readIfThere(json, "url2_Android", record.url2_Android);
}

void from_json(const Json& json, bunneyInfo& record, AssetBundle& bundle) {
    readIfThere(json, "urls_iOS", record.urls_iOS);
    readIfThere(json, "urls_Android", record.urls_Android);
    for (const auto& name : json.value("sprites", std::vector<std::string>())) {
        record.sprites.push_back(bundle.sprite(name));
        if (!record.sprites.back()) throw platform::BundleError("there is no picture " + name);
    }
}

void from_json(const Json& json, socialInfo& record) {
    readIfThere(json, "infoUrl", record.infoUrl);
    readIfThere(json, "shareUrl", record.shareUrl);
    readIfThere(json, "shareTxt", record.shareTxt);
    readIfThere(json, "notificationMsg", record.notificationMsg);
    readIfThere(json, "startNotificationLevel", record.startNotificationLevel);
    readIfThere(json, "endNotificationLevel", record.endNotificationLevel);
    readIfThere(json, "notificationHour", record.notificationHour);
    readIfThere(json, "useShareImg", record.useShareImg);
    readIfThere(json, "charaShareUrls", record.charaShareUrls);
}

}  // namespace poyorin
