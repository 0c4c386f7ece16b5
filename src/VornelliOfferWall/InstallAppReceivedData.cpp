/*
 * Turns a link from another app into a checked message. The query must hold from, to and type
 * exactly once each, all must be integers, the type must be in range, and the to ID must be this
 * app's own. The first check that fails ends the reading and puts its text in Error, while fields
 * already filled keep their values, so callers must ask IsSuccess first.
 */
#include "VornelliOfferWall/InstallAppReceivedData.h"

#include <charconv>
#include <sstream>

#include "VornelliOfferWall/OfferWallUtils.h"

namespace Vornelli::OfferWall {
namespace {

/// A bad escape stays as it is.
std::string unescaped(std::string text) {
    // The bound demands two characters after the percent sign, so a trailing "%4" is left alone.
    // The search goes on behind the decoded byte, which keeps decoding to one pass: "%2541"
    // becomes "%41" and not "A".
    for (std::size_t at = text.find('%'); at != std::string::npos && at + 2 < text.size();
         at = text.find('%', at + 1)) {
        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        // Parsing stops at the first character that is no hex digit, so "%4G" ends one short and
        // is not replaced.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            text.replace(at, 3, 1, char(byte));
        }
    }
    return text;
}

/// Nothing for a key that is repeated, since there is no telling which value was meant.
std::optional<std::string> queryValue(std::string_view link, std::string_view key) {
    // The fragment is cut off first, or a question mark inside it could be taken for the start of
    // the query.
    link = link.substr(0, link.find('#'));
    const std::size_t mark = link.find('?');
    if (mark == std::string_view::npos) return std::nullopt;

    std::optional<std::string> value;
    std::istringstream query{std::string(link.substr(mark + 1))};
    for (std::string pair; std::getline(query, pair, '&');) {
        const std::size_t equals = pair.find('=');
        // Pairs are split at the raw signs before anything is unescaped, so "from=1%262" yields
        // "1&2" and is not cut at the decoded ampersand.
        if (equals == std::string::npos || unescaped(pair.substr(0, equals)) != key) continue;
        if (value) return std::nullopt;
        value = unescaped(pair.substr(equals + 1));
    }
    return value;
}

/// Returns what is wrong with the link, if anything.
std::string read(int ownAppID, std::string_view link, InstallAppReceivedData& message) {
    const auto fromText = queryValue(link, "from");
    const auto toText = queryValue(link, "to");
    const auto typeText = queryValue(link, "type");
    if (!fromText || !toText || !typeText) return "値を取得できませんでした";

    const auto from = OfferWallUtils::parseInt(*fromText);
    const auto to = OfferWallUtils::parseInt(*toText);
    const auto type = OfferWallUtils::parseInt(*typeText);
    if (!from || !to || !type) return "値を変換できませんでした";
    message.FromID = *from;
    message.ToID = *to;

    // Lets 0 to 2 through, UnKnown included, and refuses 3 before the cast could make a value that
    // no enumerator has.
    if (*type < 0 || *type > int(SchemeMessageType::AppInstallCallBack)) {
        return "typeをMessageTypeに変換できませんでした";
    }
    message.SchemeMessageType = SchemeMessageType(*type);
    return *to == ownAppID ? "" : "AppIDが違います";
}

}  // namespace

InstallAppReceivedData InstallAppReceivedData::Create(int ownAppID, std::string_view link) {
    InstallAppReceivedData message;
    message.Error = read(ownAppID, link, message);
    return message;
}

}  // namespace Vornelli::OfferWall
