#include "VnAds/info/NetWorkUtil.h"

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

}  // namespace Vornelli::Info::NetWorkUtil
