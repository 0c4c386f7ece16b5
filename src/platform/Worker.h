#pragma once

#include <functional>

#include "platform/Services.h"

namespace platform {

/// Runs jobs away from the main thread, one after another. A job may outlast the application, so
/// it has to own all that it touches.
class Worker : public Service {
public:
    virtual void post(std::function<void()> job) = 0;
};

}  // namespace platform
