#pragma once

#include <atomic>
#include <mutex>

#include "VornelliMediationCore/Mediation.h"

namespace Vornelli::Mediation {

/// Actions that any thread may add and the main thread runs.
class ActionQueue {
public:
    void push(Action action);
    /// Runs what is queued, oldest first and outside the lock. An action that throws is logged,
    /// and the others still run. With nothing queued this costs one flag read.
    void drain();

private:
    std::mutex mutex_;
    std::vector<Action> actions_;
    std::atomic<bool> isEmpty_ = true;
};

}  // namespace Vornelli::Mediation
