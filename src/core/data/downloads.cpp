/*
 * Fills the three download records from JSON, where each key has the name of its member. The
 * banner and social records need only the JSON, while the promoted apps' record also takes the
 * bundle, because its JSON holds just the names of the pictures.
 */
#include "core/data/downloads.h"

#include "VnAds/info/ServerJson.h"

namespace poyorin {

using Vornelli::Info::readMember;

void from_json(const Json& json, bannerInfo& record) {
    readMember(json, "url1_iOS", record.url1_iOS);
    readMember(json, "url2_iOS", record.url2_iOS);
    readMember(json, "url1_Android", record.url1_Android);
    readMember(json, "url2_Android", record.url2_Android);
}

void from_json(const Json& json, bunneyInfo& record, AssetBundle& bundle) {
    readMember(json, "urls_iOS", record.urls_iOS);
    readMember(json, "urls_Android", record.urls_Android);
    std::vector<std::string> names;
    readMember(json, "sprites", names);
    for (const std::string& name : names) {
        record.sprites.push_back(bundle.sprite(name));
        // The picture joins the list before this test, so a call that throws leaves the missing
        // one at the end, and its record must be dropped.
        if (!record.sprites.back()) throw platform::BundleError("there is no picture " + name);
    }
}

void from_json(const Json& json, socialInfo& record) {
    readMember(json, "infoUrl", record.infoUrl);
    readMember(json, "shareUrl", record.shareUrl);
    readMember(json, "shareTxt", record.shareTxt);
    readMember(json, "notificationMsg", record.notificationMsg);
    readMember(json, "startNotificationLevel", record.startNotificationLevel);
    readMember(json, "endNotificationLevel", record.endNotificationLevel);
    readMember(json, "notificationHour", record.notificationHour);
    readMember(json, "useShareImg", record.useShareImg);
    readMember(json, "charaShareUrls", record.charaShareUrls);
}

}  // namespace poyorin
