#pragma once

#include <functional>

#include "platform/desktop/CurlHttp.h"

namespace support {

/// Reaches only this machine, and holds the frame for an answer, so that it arrives in the next
/// frame however slow the machine is. Any other web address fails, unless `answer` takes it.
class TestHttp : public platform::Http {
public:
    explicit TestHttp(const platform::Clock& clock) : clock_(clock), loopback_(clock) {}

    /// Every request to a web address, in order.
    std::vector<platform::HttpRequest> requests;
    /// Stands in for all servers. It is asked every frame until it answers or the request times
    /// out, so by giving nothing it answers late or never.
    std::function<std::optional<platform::HttpResponse>(const platform::HttpRequest&)> answer;

    /// Requests to this machine that it takes wait unsent for as long as it takes them, as they
    /// would for a slow server.
    std::function<bool(const platform::HttpRequest&)> holds;

    /// How many requests went to an address with this ending.
    int timesAsked(std::string_view urlEnding) const;

    std::shared_ptr<const platform::HttpResponse> send(
        const platform::HttpRequest& request) override;
    void poll() override;

private:
    struct Pending {
        platform::HttpRequest request;
        double sentAt = 0;
        std::shared_ptr<platform::HttpResponse> response;
    };

    struct Held {
        platform::HttpRequest request;
        std::shared_ptr<platform::HttpResponse> response;
        std::shared_ptr<const platform::HttpResponse> sent;
    };

    void settle(const Pending& pending) const;
    void release();
    void awaitLoopback();

    const platform::Clock& clock_;
    platform::desktop::CurlHttp loopback_;
    std::vector<Pending> pending_;
    std::vector<Held> held_;
    bool isServerSilent_ = false;
};

}  // namespace support
