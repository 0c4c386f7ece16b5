#pragma once

#include "VnAds/Library.h"

// What the bundles of the house ads hold. A field that the server leaves out stays empty.

namespace engine {
class AssetBundle;
}

namespace Vornelli::Ads {

/// The kind of house ad through which a store page was opened.
enum class AdsType { Interstitial, Wall, Native };

/// One promoted app.
struct vnAdsMeta {
    int appID = 0;
    std::string appName;
    std::string appDisc;
    std::string iosUrl;
    /// The store page that is opened, on every platform.
    std::string androidUrl;
};

/// The poster of one app.
struct vnAdsInterContent {
    int appID = 0;
    std::vector<SpriteRef> sprites;
    /// Seconds for each frame.
    double animSpeed = 0;
    bool animLoop = false;
};

/// The icon of one app.
struct vnAdsWallContent {
    int appID = 0;
    SpriteRef sprite;
};

template <class Record>
struct RecordsByApp {
    std::vector<Record> contents;

    /// The first record of that app, or null.
    const Record* find(int appID) const {
        const auto found = std::ranges::find(contents, appID, &Record::appID);
        return found == contents.end() ? nullptr : &*found;
    }
};

using vnAdsMetaData = RecordsByApp<vnAdsMeta>;
using vnAdsInterData = RecordsByApp<vnAdsInterContent>;
using vnAdsWallData = RecordsByApp<vnAdsWallContent>;

struct vnAdsNativeContent {
    vnAdsMeta Meta;
    SpriteRef Sprite;
};

struct vnAdsNativeData {
    std::vector<vnAdsNativeContent> Contents;
};

/// The catalogue in the form of a server's answer. This game takes it from the bundles instead.
struct VnAdsMetaDataFromServer {
    int AppID = 0;
    std::string AppName;
    std::string AppDisc;
    std::string IosUrl;
    std::string AndroidUrl;
    std::string Android_CH_Url;
};

struct VnAdsMetaDataFromServers {
    int CurrentVersion = 0;
    std::vector<VnAdsMetaDataFromServer> Contents;
};

void from_json(const Json& json, vnAdsMetaData& data);
void from_json(const Json& json, vnAdsInterData& data, AssetBundle& bundle);
void from_json(const Json& json, vnAdsWallData& data, AssetBundle& bundle);

}  // namespace Vornelli::Ads
