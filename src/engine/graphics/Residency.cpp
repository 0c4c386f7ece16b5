#include "engine/graphics/Residency.h"

#include "engine/Application.h"

namespace engine {

bool Residency::awaitDecoding(const Resident& picture) const {
    const bool wouldBeMissed = picture.textures.empty() && (forbidsGaps || picture.isExpected);
    if (!deadline || wouldBeMissed) return true;
    return std::chrono::steady_clock::now() < *deadline &&
           picture.decoding.wait_until(*deadline) != std::future_status::timeout;
}

bool Residency::hasTimeLeft() const {
    return !deadline || std::chrono::steady_clock::now() < *deadline;
}

void Residency::releaseWhenIdle(std::weak_ptr<Resident> picture) {
    releasable_.push_back(std::move(picture));
}

void Residency::releaseIdle() {
    constexpr double idleSeconds = 10;
    std::erase_if(releasable_, [](const std::weak_ptr<Resident>& each) {
        const auto picture = each.lock();
        if (picture && app().time() - picture->lastWanted < idleSeconds) return false;
        if (picture) *picture = {};
        return true;
    });
}

Residency& residency() {
    return app().state<Residency>();
}

}  // namespace engine
