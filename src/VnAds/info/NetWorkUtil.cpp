#include "VnAds/info/NetWorkUtil.h"

#include "platform/Http.h"

namespace Vornelli::Info::NetWorkUtil {
namespace {

using platform::HttpResponse;

/// Empty for an answer to use. An error page's body is no answer, so only its status is told.
std::string failureOf(const HttpResponse& response) {
    constexpr int firstGood = 200;
    constexpr int firstBad = 299;
    if (!response.error.empty()) return response.error;
    if (response.status >= firstGood && response.status < firstBad) return "";
    return response.status == 0 ? "Connection Error" : fmt::format("HTTP {}", response.status);
}

}  // namespace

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

    const std::string failure = failureOf(*response);
    if (failure.empty()) {
        callBack(true, response->body);
        co_return;
    }
    // Without servers set, nothing was asked, and there is nothing to report.
    if (platform::isWebUrl(request.url)) logWarning("No answer from {}: {}", request.url, failure);
    callBack(false, failure);
}

std::string serverUrl(const std::string& path) {
    const std::string& servers = app().facts().servers;
    return servers.empty() ? "" : servers + path;
}

}  // namespace Vornelli::Info::NetWorkUtil
