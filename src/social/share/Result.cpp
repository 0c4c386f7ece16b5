/*
 * Builds share results from numeric codes, from "code|message" texts and from plug-in outcomes.
 * Codes are kept as they came, and Type() maps those outside its table to UNKNOW.
 */
#include "social/share/Result.h"

#include <charconv>

namespace social {
namespace {

// Indexed by SuccessType, so the order must follow that enum.
constexpr std::array successNames{"UNKNOW", "TWITTER", "FACEBOOK", "LINE",
                                  "EMAIL",  "MESSAGE", "SKYPE",    "CAMERAROLL"};

bool isBelow(int code, std::size_t count) {
    return code >= 0 && code < int(count);
}

void parseInto(std::string_view text, int& code, std::string& message) {
    // "3|text|more" gives code 3 and message "text". Without a bar both outputs keep their
    // defaults.
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) return;
    code = parseCode(text.substr(0, bar));
    const std::string_view rest = text.substr(bar + 1);
    message = rest.substr(0, rest.find('|'));
}

}  // namespace

int parseCode(std::string_view text) {
    int code = 0;
    const char* last = text.data() + text.size();
    const auto [end, failure] = std::from_chars(text.data(), last, code);
    // The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text
    // and an overflow give 0.
    return failure == std::errc() && end == last ? code : 0;
}

std::string nameOf(SuccessType type) {
    return successNames.at(std::size_t(type));
}

Success::Success(std::string_view codeAndMessage) {
    parseInto(codeAndMessage, Code, Message);
}

SuccessType Success::Type() const {
    return isBelow(Code, successNames.size()) ? SuccessType(Code) : SuccessType::UNKNOW;
}

Error::Error(int code) : Code(code) {
    // A code outside the table keeps the default message.
    if (isBelow(code, errorMsg.size())) Message = errorMsg[std::size_t(code)];
}

Error::Error(std::string_view codeAndMessage) {
    parseInto(codeAndMessage, Code, Message);
}

ErrorType Error::Type() const {
    return isBelow(Code, errorMsg.size()) ? ErrorType(Code) : ErrorType::UNKNOW;
}

Result::Result(platform::SharePlugin::Outcome outcome, SuccessType target) {
    using Outcome = platform::SharePlugin::Outcome;
    switch (outcome) {
        // CHANCEL is 3, so the constructor also picks the fourth message, and isCancelled() holds.
        case Outcome::cancelled: Error.emplace(int(ErrorType::CHANCEL)); break;
        case Outcome::failed: Error.emplace(int(ErrorType::UNKNOW)); break;
        case Outcome::unknown:
        case Outcome::done: Success.emplace(int(target)); break;
    }
}

}  // namespace social
