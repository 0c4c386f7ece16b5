#include "VnAds/info/NetWorkUtil.h"

#include <cctype>

#include "platform/Http.h"

namespace Vornelli::Info::NetWorkUtil {

Routine PostJson(std::string url, std::string bodyJsonString, PostCallback callBack, int TimeOunt,
                 std::string basics) {
    platform::HttpRequest request;
    request.url = std::move(url);
    request.body = std::move(bodyJsonString);
    request.timeoutSeconds = TimeOunt;
    request.headers.emplace_back("Content-Type", "application/json; charset=UTF-8");
    if (!basics.empty()) request.headers.emplace_back("Authorization", "Basic " + basics);

    const auto response = app().service<platform::Http>().send(request);
    while (!response->isDone) co_await nextFrame();

    const bool success =
        response->error.empty() && response->status >= 200 && response->status < 299;
    if (success || !response->body.empty()) {
        callBack(success, response->body);
    } else {
        callBack(false, response->error.empty() ? "Connection Error" : response->error);
    }
}

std::string serverUrl(const std::string& path) {
    const std::string& servers = app().facts().servers;
    return servers.empty() ? "" : servers + path;
}

bool isWebAddress(std::string_view url) {
    std::string start(url.substr(0, 8));
    for (char& c : start) c = char(std::tolower(static_cast<unsigned char>(c)));
    return start.starts_with("http://") || start == "https://";
}

}  // namespace Vornelli::Info::NetWorkUtil
