#pragma once

#include <optional>

#include "VnAds/info/NetWorkUtil.h"
#include "VornelliOfferWall/Library.h"

namespace Vornelli::OfferWall::OfferWallUtils {

using Info::NetWorkUtil::PostJson;

/// Every app of the family builds the schemes of the others from these two, so they never change.
inline constexpr std::string_view SCHEME_DEFAULT = "tessard.vornelli.offerwall.";
inline constexpr std::string_view APP_KEY_TABLE = "abcdefghij";

/// The id with a letter for each digit.
std::string ConvertToAppKey(int appID);
/// -1 for a text that is no key.
int ConvertToAppID(std::string appKey);
std::string ConvertToScheme(int appID);
/// -1 for a text that is no scheme of the family.
int ConvertSchemeToAppID(const std::string& scheme);

inline constexpr auto& ToOfferWallAppKey = ConvertToAppKey;
inline constexpr auto& ToOfferWallAppKeyToAppID = ConvertToAppID;
inline constexpr auto& ToOfferWallScheme = ConvertToScheme;
inline constexpr auto& ToOfferWallSchemeToAppID = ConvertSchemeToAppID;

/// Nothing unless the whole text is a decimal number that fits.
std::optional<int> parseInt(std::string_view text);

inline bool IsNullOrDestroyed(Ref<Object> object) {
    return !object || object->isDestroyed();
}

}  // namespace Vornelli::OfferWall::OfferWallUtils
