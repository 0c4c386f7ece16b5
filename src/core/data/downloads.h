#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/assets/AssetBundle.h"

// The records in the game's downloaded bundles. A field that the server leaves out stays empty.

namespace poyorin {

struct bannerInfo {
    std::string url1_iOS;
    std::string url2_iOS;
    std::string url1_Android;
    std::string url2_Android;
};

/// The store links and icons of the promoted apps, by index. The lists may differ in length.
struct bunneyInfo {
    std::vector<std::string> urls_iOS;
    std::vector<std::string> urls_Android;
    /// Pictures of the record's bundle; none is null.
    std::vector<SpriteRef> sprites;
};

struct socialInfo {
    std::string infoUrl;
    std::string shareUrl;
    std::string shareTxt;
    std::string notificationMsg;
    int startNotificationLevel = 0;
    int endNotificationLevel = 0;
    int notificationHour = 0;
    bool useShareImg = false;
    std::vector<std::string> charaShareUrls;
};

void from_json(const Json& json, bannerInfo& record);
void from_json(const Json& json, bunneyInfo& record, AssetBundle& bundle);
void from_json(const Json& json, socialInfo& record);

}  // namespace poyorin
