#pragma once

#include "VornelliOfferWall/Models.h"

namespace Vornelli::OfferWall {

/// Holds the offer wall's state: the shipped one, then the cached one, then the server's answer.
class AppStateLoadClient {
public:
    using State = Models::OfferWallStateDataFromServer;
    using Loaded = std::function<void(bool, const State&)>;

    static constexpr const char* PP_KEY = "VornelliOfferWall_AppState";

    /// `owner` runs the request and must outlive the client.
    explicit AppStateLoadClient(Component& owner);

    /// The first call asks the server. One made while it has not answered settles for what is held.
    void Load(Loaded loaded = {});
    /// The cache is never dropped: it is all there is to go by offline.
    void DeleteCache() {}

    const State& Data() const { return data_; }
    bool IsLoaded() const { return isLoaded_; }
    bool IsNowLoading() const { return isNowLoading_; }
    /// One app alone makes no wall.
    bool IsEnablePlugin() const;
    bool IsEnableAppID(int appID) const { return isLoaded_ && data_.IsEnableAppID(appID); }

private:
    static std::string cacheDataString();
    static void setCacheDataString(const std::string& json);

    Models::OfferWallStateDataSendServer request() const;
    Routine load(Loaded loaded);
    void receive(bool success, const std::string& body);

    Ref<Component> offerWall;
    std::string SERVER_URL;
    State data_;
    bool isLoaded_ = false;
    bool isNowLoading_ = false;
};

}  // namespace Vornelli::OfferWall
