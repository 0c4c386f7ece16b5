/*
 * Sorts requests by address and by the test's hooks, then finishes them in poll. What is not a web
 * address goes straight to the real client; a web request is recorded and then left to `answer`,
 * refused, held back or sent to this machine. Callers keep the response object they got from send,
 * and poll fills it in later.
 */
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
    if (!isLoopbackUrl(request.url)) return failedResponse("Tests stay on this machine");
    if (holds && holds(request)) {
        held_.push_back({request, std::make_shared<HttpResponse>(), nullptr});
        return held_.back().response;
    }
    return loopback_.send(request);
}

void TestHttp::release() {
    for (Held& held : held_) {
        // `sent` also marks a request as released, so it goes out once.
        if (!held.sent && !(holds && holds(held.request))) held.sent = loopback_.send(held.request);
    }
}

void TestHttp::poll() {
    for (const Pending& pending : pending_) settle(pending);
    std::erase_if(pending_, [](const Pending& pending) { return pending.response->isDone; });
    release();
    loopback_.poll();
    if (!isServerSilent_) awaitLoopback();
    for (const Held& held : held_) {
        // `isDone` is copied with the rest, which finishes the caller's response and lets the
        // entry be erased below.
        if (held.sent && held.sent->isDone) *held.response = *held.sent;
    }
    std::erase_if(held_, [](const Held& held) { return held.response->isDone; });
}

void TestHttp::settle(const Pending& pending) const {
    const double timeout = pending.request.timeoutSeconds;
    // The timeout is checked before `answer` is asked, and 0 means none. A request sent at 5 s
    // with a timeout of 10 fails at 15.
    if (timeout > 0 && clock_.steadySeconds() - pending.sentAt >= timeout) {
        *pending.response = *timedOutResponse();
    } else if (const auto given = answer ? answer(pending.request) : std::nullopt) {
        *pending.response = *given;
        pending.response->isDone = true;
    }
}

void TestHttp::awaitLoopback() {
    using namespace std::chrono;
    // This is real time, since the test's clock stands still here. After ten seconds the flag
    // stays set, and later frames no longer wait.
    const auto endOfPatience = steady_clock::now() + 10s;
    while (loopback_.isBusy() && !isServerSilent_) {
        loopback_.awaitActivity(100);
        loopback_.poll();
        isServerSilent_ = steady_clock::now() >= endOfPatience;
    }
}

}  // namespace support
