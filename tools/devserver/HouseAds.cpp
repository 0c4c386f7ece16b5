#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "devserver/Content.h"

namespace devserver {
namespace {

using Json = nlohmann::json;

constexpr const char* bundlePath = "/VnAds";
constexpr const char* variants[] = {"en", "jp", "ko", "zhs", "zht"};

std::string storePage(const std::string& key, const std::string& store) {
    return "https://example.com/apps/" + key + "/" + store;
}

void addVariant(std::vector<BundleSource>& bundles, const Json& apps, const std::string& variant,
                const std::optional<std::string>& poster) {
    BundleSource meta{"vnadsmeta." + variant, {}, {}};
    BundleSource inter{"vnadsinter." + variant, {}, {}};
    BundleSource wall{"vnadswall." + variant, {}, {}};
    Json metas;
    Json posters;
    Json icons;
    for (const Json& app : apps) {
        const int id = app.at("appID");
        const std::string key = app.at("key");
        metas["contents"].push_back({{"appID", id},
                                     {"appName", app.at("name").at(variant)},
                                     {"appDisc", app.at("description").at(variant)},
                                     {"iosUrl", storePage(key, "ios")},
                                     {"androidUrl", storePage(key, "android")}});

        Json frames;
        for (const std::string frame : {"_1", "_2"}) {
            inter.files[key + frame + ".png"] =
                contentFile(fmt::format("apps/{}/{}{}.png", key, variant, frame));
            frames.push_back(key + frame);
        }
        posters["contents"].push_back(
            {{"appID", id}, {"sprites", frames}, {"animSpeed", 0.45}, {"animLoop", true}});

        wall.files[key + ".png"] = contentFile("apps/" + key + "/icon.png");
        icons["contents"].push_back({{"appID", id}, {"sprite", key}});
    }
    if (poster && !apps.empty()) {
        const std::string key = apps.front().at("key");
        inter.files[key + "_1.png"] = *poster;
        wall.files[key + ".png"] = *poster;
    }
    meta.files["vnAdsMetaData.json"] = metas.dump();
    inter.files["vnAdsInterData.json"] = posters.dump();
    wall.files["vnAdsWallData.json"] = icons.dump();
    bundles.insert(bundles.end(), {meta, inter, wall});
}

Json info(const std::string& serverUrl) {
    return {{"InfoVer", 1},
            {"ShareTxt", "Little friends are waiting in Poyorin's Garden!"},
            {"ShareUrl_Ios", storePage("poyorin", "ios")},
            {"ShareUrl_Android", storePage("poyorin", "android")},
            {"DefaultLang", "English"},
            {"VnAdsGetUrl", serverUrl + bundlePath},
            {"LangDatas",
             {"English", "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional"}}};
}

Json offerWallState(const Json& apps) {
    Json states;
    for (const Json& app : apps) {
        states.push_back({{"AppID", app.at("appID")},
                          {"IsEnable", app.at("isOnOfferWall")},
                          {"MinimumGameVersion", "1.0.0"}});
    }
    return {{"StateVersion", 1},
            {"AppState", true},
            {"IsEnableOnIOS", true},
            {"IsEnableOnAndroid", true},
            {"ContentStatesOnIOS", states},
            {"ContentStatesOnAndroid", states}};
}

/// A request without the `required` member is refused.
void answerWith(DevServer& server, const std::string& path, const char* required,
                const Json& answer) {
    server.answerPosts(path, [required, text = answer.dump()](const std::string& body) {
        if (!Json::parse(body).contains(required)) throw std::invalid_argument(required);
        return text;
    });
}

}  // namespace

void serveHouseAds(DevServer& server, const std::optional<std::string>& poster) {
    const Json apps = Json::parse(contentFile("sisterApps.json")).at("apps");
    std::vector<BundleSource> bundles;
    for (const char* variant : variants) addVariant(bundles, apps, variant, poster);
    server.serveBundles(std::string(bundlePath) + "/Android_VnAds", bundles);
    answerWith(server, "/VnInfo/getInfo.php", "VnAppID", info(server.url()));
    answerWith(server, "/OfferWall/getState.php", "LatestCheckStateVersion", offerWallState(apps));
}

}  // namespace devserver
