/*
 * Turns the offer wall's state to and from JSON text and answers which apps are enabled in it. An
 * answer of the server is laid over the present state through the two `from_json` readers, the one
 * for a single content filling the entries of both lists. The `toJson` methods write the fields
 * under fixed names, and for the state these are the names that the readers look up.
 */
#include "VornelliOfferWall/Models.h"

#include "VnAds/info/ServerJson.h"

namespace Vornelli::OfferWall::Models {
namespace {

using Info::readMember;

nlohmann::ordered_json listed(const std::vector<ContentState>& contents) {
    auto list = nlohmann::ordered_json::array();
    for (const ContentState& content : contents) {
        // An ordered_json keeps the keys in the order given here instead of sorting them.
        list.push_back({{"AppID", content.AppID},
                        {"IsEnable", content.IsEnable},
                        {"MinimumGameVersion", content.MinimumGameVersion}});
    }
    return list;
}

}  // namespace

bool OfferWallStateDataFromServer::IsEnableAppID(int appID) const {
    // With `IsEnableOnAndroid` off no app counts as enabled here, whereas `GetAllEnableAppIDs`
    // ignores that switch.
    return IsEnableOnAndroid && std::ranges::count(GetAllEnableAppIDs(), appID) > 0;
}

std::vector<int> OfferWallStateDataFromServer::GetAllEnableAppIDs() const {
    std::vector<int> ids;
    for (const ContentState& content : ContentStatesOnAndroid) {
        // The ids keep the order of the list: 3 on, 5 off and 9 on give 3, 9.
        if (content.IsEnable) ids.push_back(content.AppID);
    }
    return ids;
}

bool OfferWallStateDataFromServer::overwrite(const std::string& text) {
    if (text.empty()) return false;
    try {
        // Reading fills a copy, so an exception halfway through leaves this state as it was. The
        // copy starts from the present values, which is how fields missing from the text survive.
        OfferWallStateDataFromServer merged = *this;
        from_json(Json::parse(text), merged);
        *this = std::move(merged);
        return true;
    } catch (const std::exception& error) {
        logWarning("[VornelliOfferWall] The state cannot be read: {:.200}", error.what());
        return false;
    }
}

std::string OfferWallStateDataFromServer::toJson() const {
    return Info::toText({{"StateVersion", StateVersion},
                         {"AppState", AppState},
                         {"IsEnableOnIOS", IsEnableOnIOS},
                         {"IsEnableOnAndroid", IsEnableOnAndroid},
                         {"ContentStatesOnIOS", listed(ContentStatesOnIOS)},
                         {"ContentStatesOnAndroid", listed(ContentStatesOnAndroid)}});
}

std::string OfferWallStateDataSendServer::toJson() const {
    return Info::toText({{"LatestCheckStateVersion", LatestCheckStateVersion},
                         {"PackageName", PackageName},
                         {"CompanyName", CompanyName},
                         {"GameVersion", GameVersion},
                         {"Platform", Platform},
                         {"Os", Os}});
}

void from_json(const Json& json, ContentState& content) {
    readMember(json, "AppID", content.AppID);
    readMember(json, "IsEnable", content.IsEnable);
    readMember(json, "MinimumGameVersion", content.MinimumGameVersion);
}

void from_json(const Json& json, OfferWallStateDataFromServer& state) {
    readMember(json, "StateVersion", state.StateVersion);
    readMember(json, "AppState", state.AppState);
    readMember(json, "IsEnableOnIOS", state.IsEnableOnIOS);
    readMember(json, "IsEnableOnAndroid", state.IsEnableOnAndroid);
    readMember(json, "ContentStatesOnIOS", state.ContentStatesOnIOS);
    readMember(json, "ContentStatesOnAndroid", state.ContentStatesOnAndroid);
}

}  // namespace Vornelli::OfferWall::Models
