#pragma once

#include "VornelliOfferWall/Library.h"

namespace Vornelli::OfferWall::Models {

struct ContentState {
    int AppID = 0;
    bool IsEnable = false;
    std::string MinimumGameVersion;
};

/// Which apps the offer wall promotes. The Android fields hold on every platform; the others are
/// only carried along.
struct OfferWallStateDataFromServer {
    int StateVersion = 0;
    bool AppState = false;
    bool IsEnableOnIOS = false;
    bool IsEnableOnAndroid = false;
    std::vector<ContentState> ContentStatesOnIOS;
    std::vector<ContentState> ContentStatesOnAndroid;

    bool IsEnablePlugin() const { return IsEnableOnAndroid; }
    int EnableAppCount() const { return int(GetAllEnableAppIDs().size()); }
    bool IsEnableAppID(int appID) const;
    std::vector<int> GetAllEnableAppIDs() const;
    const std::vector<ContentState>& GetStateContents() const { return ContentStatesOnAndroid; }

    /// Takes the fields that the text has. One that cannot be read changes nothing and is logged.
    bool overwrite(const std::string& text);
    std::string toJson() const;
};

/// The request for a newer state.
struct OfferWallStateDataSendServer {
    int LatestCheckStateVersion = 0;
    std::string PackageName;
    std::string CompanyName;
    std::string GameVersion;
    std::string Platform;
    std::string Os;

    std::string toJson() const;
};

void from_json(const Json& json, ContentState& content);
void from_json(const Json& json, OfferWallStateDataFromServer& state);

}  // namespace Vornelli::OfferWall::Models
