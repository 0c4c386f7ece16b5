/*
 * Asks the server once for the offer wall's state and holds the result, with a JSON copy in the
 * key-value store for the next start. A failed request changes neither, and the state counts as
 * loaded all the same. Callers get the held state through a callback when the routine ends.
 */
#include "VornelliOfferWall/AppStateLoadClient.h"

#include "VornelliOfferWall/OfferWallUtils.h"
#include "engine/assets/KeyValueStore.h"

namespace Vornelli::OfferWall {

AppStateLoadClient::AppStateLoadClient(Component& owner)
    : offerWall(owner),
      SERVER_URL(Info::NetWorkUtil::serverUrl("/OfferWall/getState.php")),
      data_(*assets().requiredData<State>("VornelliOfferWall/OfferWallStateDataFromServer")) {
    // Works on the client's own copy, so the shipped asset stays as it was.
    data_.overwrite(cacheDataString());
}

void AppStateLoadClient::Load(Loaded loaded) {
    offerWall->run(load(std::move(loaded)));
}

bool AppStateLoadClient::IsEnablePlugin() const {
    return isLoaded_ && data_.IsEnablePlugin() && data_.EnableAppCount() > 1;
}

std::string AppStateLoadClient::cacheDataString() {
    return keyValueStore().getString(PP_KEY);
}

void AppStateLoadClient::setCacheDataString(const std::string& json) {
    keyValueStore().setString(PP_KEY, json);
}

Models::OfferWallStateDataSendServer AppStateLoadClient::request() const {
    const platform::DeviceFacts& facts = app().facts();
    // The version of the state held now, shipped or cached, as the request is built before an
    // answer can replace it.
    return {.LatestCheckStateVersion = data_.StateVersion,
            .PackageName = facts.packageName,
            .CompanyName = facts.companyName,
            .GameVersion = facts.version,
            .Platform = facts.platformName(),
            .Os = facts.operatingSystem};
}

Routine AppStateLoadClient::load(Loaded loaded) {
    if (!isNowLoading_ && !isLoaded_) {
        // Set before the routine first waits, so that a call made meanwhile does not send a second
        // request.
        isNowLoading_ = true;
        auto post = OfferWallUtils::PostJson(SERVER_URL, request().toJson(),
                                             std::bind_front(&AppStateLoadClient::receive, this));
        co_await post;
        isNowLoading_ = false;
    }
    // Reached whatever the server said: after a failure, later calls report the held state and do
    // not ask again.
    isLoaded_ = true;
    if (loaded) loaded(isLoaded_, data_);
}

void AppStateLoadClient::receive(bool success, const std::string& body) {
    // Stores the state as it stands after the overwrite and not the raw body, and stores nothing
    // when the overwrite is refused.
    if (success && data_.overwrite(body)) setCacheDataString(data_.toJson());
}

}  // namespace Vornelli::OfferWall
