#pragma once

#include <cstdint>
#include <thread>

#include "platform/Clock.h"
#include "platform/Http.h"

namespace platform::desktop {

/// Moves its transfers on a thread of its own, so that reading a large answer costs the frames
/// nothing. The responses change only inside `poll`, on the thread that calls it.
class CurlHttp : public Http {
public:
    /// Time-outs are measured on `clock`.
    explicit CurlHttp(const Clock& clock);
    ~CurlHttp() override;

    std::shared_ptr<const HttpResponse> send(const HttpRequest& request) override;
    void poll() override;

    bool isBusy() const { return !pending_.empty(); }
    /// Sleeps until an answer has come, or for that long. Not for use in the game's frames.
    void awaitActivity(int milliseconds);

private:
    class Transfer;
    struct Exchange;

    struct Pending {
        std::uint64_t id;
        double deadline;
        std::shared_ptr<HttpResponse> response;
    };

    /// The transfer thread: starts what was added, ends what was dropped, and hands back each
    /// answer as soon as it is whole.
    static void transferAll(const std::stop_token& stop, const std::shared_ptr<Exchange>& exchange);
    void deliver(std::uint64_t id, HttpResponse answer);
    /// Lets go of the requests that have timed out or that nobody waits for.
    void dropOverdue();

    const Clock& clock_;
    std::uint64_t lastId_ = 0;
    std::vector<Pending> pending_;
    std::shared_ptr<Exchange> exchange_;
    // Started late, so that a game without servers never sets the library up.
    std::jthread thread_;
};

}  // namespace platform::desktop
