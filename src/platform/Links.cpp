/*
 * Decides by the scheme whether a link may leave the game, and launches only what passes. Schemes
 * and permitted prefixes are both put in lower case, so that case makes no difference. A prefix
 * counts from the moment it is added and cannot be taken back.
 */
#include "platform/Links.h"

#include <algorithm>
#include <cctype>

#include "platform/Log.h"

namespace platform {
namespace {

std::string lowerCase(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool Links::open(const std::string& url) {
    if (!isAllowed(url)) {
        logError("Refused to open the link \"{:.200}\"", url);
        return false;
    }
    launch(url);
    return true;
}

void Links::allowSchemesStartingWith(const std::string& prefix) {
    schemePrefixes_.push_back(lowerCase(prefix));
}

bool Links::isAllowed(const std::string& url) const {
    // A link without "://" is refused, so forms such as "mailto:name" do not pass, whatever
    // prefixes are set.
    const std::size_t end = url.find("://");
    const bool hasControls = std::ranges::any_of(url, [](unsigned char c) { return c < ' '; });
    if (end == std::string::npos || hasControls) return false;

    const std::string scheme = lowerCase(url.substr(0, end));
    if (scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-._") != std::string::npos) {
        return false;
    }
    // The three fixed schemes must match in full, the added ones only at their start: the prefix
    // "game" lets "game-beta" through too.
    return scheme == "http" || scheme == "https" || scheme == "market" ||
           std::ranges::any_of(schemePrefixes_,
                               [&](const std::string& start) { return scheme.starts_with(start); });
}

}  // namespace platform
