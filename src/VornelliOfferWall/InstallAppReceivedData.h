#pragma once

#include <string>

namespace Vornelli::OfferWall {

enum class SchemeMessageType {
    UnKnown,
    /// To a promoted app: the player was sent to install you.
    AppInstall,
    /// Its answer: I am running.
    AppInstallCallBack,
};

/// A message from another app of the family.
struct InstallAppReceivedData {
    OfferWall::SchemeMessageType SchemeMessageType = OfferWall::SchemeMessageType::UnKnown;
    int ToID = -1;
    int FromID = -1;
    std::string Error;

    /// Reads and checks a link, which may have come from anywhere.
    static InstallAppReceivedData Create(int ownAppID, std::string_view link);

    bool IsSuccess() const { return Error.empty(); }
};

}  // namespace Vornelli::OfferWall
