#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Services.h"

namespace platform {

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// 0 or less for none.
    double timeoutSeconds = 0;
    /// A longer answer is a failure.
    std::size_t maxAnswerBytes = 1 << 20;
};

struct HttpResponse {
    bool isDone = false;
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why the exchange broke down. An answer that arrived whole has none, whatever its status.
    std::string error;
    /// The exchange broke down because the server kept quiet too long, which says nothing against
    /// what it had sent so far.
    bool isTimedOut = false;
};

/// It starts with "http://" or "https://".
bool isWebUrl(std::string_view url);
/// A web address of this very machine.
bool isLoopbackUrl(std::string_view url);
std::shared_ptr<const HttpResponse> failedResponse(std::string error);
/// A failure after the request's own time-out.
std::shared_ptr<const HttpResponse> timedOutResponse();

/// Requests over http and https that never hold up a frame.
class Http : public Service {
public:
    /// The response fills in between frames, and letting go of it abandons the request. An address
    /// that is no web address, as when no servers are set, has failed by the time this returns.
    virtual std::shared_ptr<const HttpResponse> send(const HttpRequest& request) = 0;
};

}  // namespace platform
