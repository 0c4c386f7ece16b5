/*
 * Sorts addresses by their text alone, without a name lookup, and builds responses that are
 * already done and failed.
 */
#include "platform/Http.h"

namespace platform {

bool isWebUrl(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

bool isLoopbackUrl(std::string_view url) {
    if (!isWebUrl(url)) return false;
    url.remove_prefix(url.find("//") + 2);
    const std::string_view authority = url.substr(0, url.find_first_of("/?#"));
    // What stands before an "@" is no host: "localhost:80@other" leads to "other", though the cut
    // below would find "localhost".
    if (authority.find('@') != std::string_view::npos) return false;
    const std::string_view host = authority.substr(0, authority.find(':'));
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string_view::npos;
    // The cut at the first colon leaves only "[" of "[::1]", so that one is matched in the
    // authority. `isNumeric` keeps out a name such as "127.example".
    return host == "localhost" || authority.starts_with("[::1]") ||
           (isNumeric && host.starts_with("127."));
}

std::shared_ptr<const HttpResponse> failedResponse(std::string error) {
    return std::make_shared<HttpResponse>(HttpResponse{.isDone = true, .error = std::move(error)});
}

std::shared_ptr<const HttpResponse> timedOutResponse() {
    return std::make_shared<HttpResponse>(
        HttpResponse{.isDone = true, .error = "The request timed out", .isTimedOut = true});
}

}  // namespace platform
