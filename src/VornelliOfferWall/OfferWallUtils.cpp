/*
 * Translates app ids into letter keys and schemes and back, one digit at a time through a shared
 * table.
 */
#include "VornelliOfferWall/OfferWallUtils.h"

#include <charconv>

namespace Vornelli::OfferWall::OfferWallUtils {

std::string ConvertToAppKey(int appID) {
    std::string key = std::to_string(appID);
    for (char& c : key) {
        // The minus sign has no letter and stays as it is; 407 becomes "eah".
        if (c != '-') c = APP_KEY_TABLE[std::size_t(c - '0')];
    }
    return key;
}

int ConvertToAppID(std::string appKey) {
    for (char& c : appKey) {
        const std::size_t digit = APP_KEY_TABLE.find(c);
        if (digit != std::string_view::npos) c = char('0' + digit);
    }
    return parseInt(appKey).value_or(-1);
}

std::string ConvertToScheme(int appID) {
    return std::string(SCHEME_DEFAULT) + ConvertToAppKey(appID);
}

int ConvertSchemeToAppID(const std::string& scheme) {
    // The prefix has three dots, the last one right before the key, so a text with more or fewer
    // is turned away.
    if (std::ranges::count(scheme, '.') != 3) return -1;
    return ConvertToAppID(scheme.substr(scheme.rfind('.') + 1));
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace Vornelli::OfferWall::OfferWallUtils
