#include "platform/AdSdk.h"

namespace platform {

void Ad::load(const AdRequest& request) {
    if (!isDestroyed()) onLoad(request);
}

void Ad::show() {
    State expected = State::loaded;
    const bool mayShow = unit.format == AdFormat::banner
                             ? !isDestroyed()
                             : state_.compare_exchange_strong(expected, State::showing);
    if (mayShow) onShow();
}

void Ad::hide() {
    if (!isDestroyed()) onHide();
}

void Ad::reportLoaded() {
    if (enter(State::loaded) && handlers.loaded) handlers.loaded();
}

void Ad::reportFailedToLoad() {
    if (enter(State::empty) && handlers.failedToLoad) handlers.failedToLoad();
}

void Ad::reportOpening() const {
    if (!isDestroyed() && handlers.opening) handlers.opening();
}

void Ad::reportReward(const std::string& type, double amount) const {
    if (!isDestroyed() && handlers.earnedReward) handlers.earnedReward(type, amount);
}

void Ad::reportClosed() {
    if (enter(State::empty) && handlers.closed) handlers.closed();
}

bool Ad::enter(State next) {
    State current = state_;
    while (current != State::destroyed) {
        if (state_.compare_exchange_weak(current, next)) return true;
    }
    return false;
}

}  // namespace platform
