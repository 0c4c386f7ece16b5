/*
 * Builds the game's asset bundles from files in a folder beside the program and offers the same
 * set under one path for each platform. The files are read whole while the bundles are put
 * together, so a missing one stops the set-up with an exception.
 */
#include "devserver/Content.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace devserver {
namespace {

using Json = nlohmann::json;

BundleSource bunneyBundle() {
    BundleSource bundle{"bunney", {{"bunney.png", contentFile("bunney.png")}}};
    const Json sisterApps = Json::parse(contentFile("sisterApps.json"));
    Json info;
    for (const Json& app : sisterApps.at("apps")) {
        const std::string key = app.at("key");
        bundle.files[key + ".png"] = contentFile("apps/" + key + "/icon.png");
        // The null value turns into an object and its entries into arrays on first use. The three
        // lists are filled in step, so equal positions belong to the same app.
        info["sprites"].push_back(key);
        info["urls_iOS"].push_back("https://example.com/apps/" + key + "/ios");
        info["urls_Android"].push_back("https://example.com/apps/" + key + "/android");
    }
    bundle.files["bunneyInfo.json"] = info.dump();
    return bundle;
}

std::string socialInfo(const std::optional<std::string>& shareTxt) {
    std::string record = contentFile("socialInfo.json");
    // Without a new text the file's bytes go out untouched.
    if (!shareTxt) return record;
    // The ordered variant keeps the keys in the file's order, where plain json would sort them.
    nlohmann::ordered_json edited = nlohmann::ordered_json::parse(record);
    edited["shareTxt"] = *shareTxt;
    return edited.dump();
}

}  // namespace

std::string contentFile(const std::string& path) {
    // Resolved from the running program, so the working directory does not matter. The /proc path
    // ties this to Linux.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::ifstream file(programFolder / "devserver-content" / path, std::ios::binary);
    if (!file) throw std::runtime_error("the build has made no devserver-content/" + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

void serveGameBundles(DevServer& server, const SocialSettings& social) {
    BundleSource settings{"socialinfo", social.extras};
    // Set after the extras, so it replaces an extra file of the same name.
    settings.files["socialInfo.json"] = socialInfo(social.shareTxt);
    const std::vector<BundleSource> bundles{
        {"banner", {{"bannerInfo.json", contentFile("bannerInfo.json")}}},
        bunneyBundle(),
        settings,
    };
    for (const std::string platform : {"Android", "iOS", "Linux"}) {
        server.serveBundles("/poyorin/AssetBundles/" + platform, bundles);
    }
}

void serveEverything(DevServer& server, const SocialSettings& social,
                     const std::optional<std::string>& poster) {
    serveGameBundles(server, social);
    serveHouseAds(server, poster);
}

}  // namespace devserver
