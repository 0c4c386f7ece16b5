#include "VornelliOfferWall/AppStateLoadClient.h"

#include "VornelliOfferWall/OfferWallUtils.h"
#include "engine/assets/KeyValueStore.h"

namespace Vornelli::OfferWall {

AppStateLoadClient::AppStateLoadClient(Component& owner)
    : offerWall(owner),
      SERVER_URL(Info::NetWorkUtil::serverUrl("/OfferWall/getState.php")),
      data_(*assets().requiredData<State>("VornelliOfferWall/OfferWallStateDataFromServer")) {
    data_.overwrite(keyValueStore().getString(PP_KEY));
}

void AppStateLoadClient::Load(Loaded loaded) {
    offerWall->run(load(std::move(loaded)));
}

bool AppStateLoadClient::IsEnablePlugin() const {
    return isLoaded_ && data_.IsEnablePlugin() && data_.EnableAppCount() > 1;
}

Routine AppStateLoadClient::load(Loaded loaded) {
    if (!isNowLoading_ && !isLoaded_) {
        isNowLoading_ = true;
        auto post = OfferWallUtils::PostJson(SERVER_URL, data_.toRequestJson(),
                                             std::bind_front(&AppStateLoadClient::receive, this));
        co_await post;
        isNowLoading_ = false;
    }
    isLoaded_ = true;
    if (loaded) loaded(isLoaded_, data_);
}

void AppStateLoadClient::receive(bool success, const std::string& body) {
    if (success && data_.overwrite(body)) keyValueStore().setString(PP_KEY, data_.toJson());
}

}  // namespace Vornelli::OfferWall
