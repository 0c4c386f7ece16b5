#include "support/TestHttp.h"

#include <algorithm>
#include <chrono>

namespace support {

using namespace platform;

int TestHttp::timesAsked(std::string_view urlEnding) const {
    return int(std::ranges::count_if(
        requests, [urlEnding](const HttpRequest& each) { return each.url.ends_with(urlEnding); }));
}

std::shared_ptr<const HttpResponse> TestHttp::send(const HttpRequest& request) {
    if (!isWebUrl(request.url)) return loopback_.send(request);
    requests.push_back(request);
    if (answer) {
        pending_.push_back({request, clock_.steadySeconds(), std::make_shared<HttpResponse>()});
        return pending_.back().response;
    }
    return isLoopbackUrl(request.url) ? loopback_.send(request)
                                      : failedResponse("Tests stay on this machine");
}

void TestHttp::poll() {
    for (const Pending& pending : pending_) settle(pending);
    std::erase_if(pending_, [](const Pending& pending) { return pending.response->isDone; });
    loopback_.poll();
    if (!isServerSilent_) awaitLoopback();
}

void TestHttp::settle(const Pending& pending) const {
    const double timeout = pending.request.timeoutSeconds;
    if (timeout > 0 && clock_.steadySeconds() - pending.sentAt >= timeout) {
        *pending.response = *timedOutResponse();
    } else if (const auto given = answer ? answer(pending.request) : std::nullopt) {
        *pending.response = *given;
        pending.response->isDone = true;
    }
}

void TestHttp::awaitLoopback() {
    using namespace std::chrono;
    const auto endOfPatience = steady_clock::now() + 10s;
    while (loopback_.isBusy() && !isServerSilent_) {
        loopback_.awaitActivity(100);
        loopback_.poll();
        isServerSilent_ = steady_clock::now() >= endOfPatience;
    }
}

}  // namespace support
