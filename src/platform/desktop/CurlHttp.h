#pragma once

#include "platform/Clock.h"
#include "platform/Http.h"

namespace platform::desktop {

class CurlHttp : public Http {
public:
    /// Time-outs are measured on `clock`.
    explicit CurlHttp(const Clock& clock);
    ~CurlHttp() override;

    std::shared_ptr<const HttpResponse> send(const HttpRequest& request) override;
    void poll() override;

    bool isBusy() const { return !transfers_.empty(); }
    /// Sleeps until a transfer can move on, or for that long. Not for use in the game's frames.
    void awaitActivity(int milliseconds);

private:
    class Transfer;
    struct Session;

    const Clock& clock_;
    std::unique_ptr<Session> session_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform::desktop
