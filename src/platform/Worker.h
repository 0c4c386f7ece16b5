#pragma once

#include <functional>
#include <stop_token>

#include "platform/Services.h"

namespace platform {

/// Runs jobs away from the main thread. A job may outlast the application, so it has to own all
/// that it touches. When the worker ends, the jobs that wait are dropped.
class Worker : public Service {
public:
    /// Looks at its token between its steps, and ends early once it is set: nobody will read what
    /// it finds out.
    using LongJob = std::function<void(const std::stop_token&)>;

    /// Short jobs run one after another, in the order posted.
    virtual void post(std::function<void()> job) = 0;
    /// Long jobs run one after another too, but no short job waits for them. By default they take
    /// their turn among the short ones, with a token that is never set.
    virtual void postLong(LongJob job) {
        post([job = std::move(job)] { job(std::stop_token()); });
    }
};

}  // namespace platform
