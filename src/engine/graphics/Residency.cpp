#include "engine/graphics/Residency.h"

#include "engine/Application.h"

namespace engine {

bool Residency::awaitDecoding(const Resident& picture) const {
    const bool wouldBeMissed = !picture.isUploaded() && (forbidsGaps || picture.isExpected);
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
    constexpr double forgottenSeconds = 10;
    // Frames of an animation are drawn again within this, and are never let go in between.
    constexpr double inUseSeconds = 1;
    // Enough for a panel's pictures, or a page of a story, to come back at once.
    constexpr std::size_t reserveBytes = 12 << 20;
    const double now = app().time();

    std::vector<std::shared_ptr<Resident>> idle;
    std::size_t idleBytes = 0;
    std::erase_if(releasable_, [&](const std::weak_ptr<Resident>& each) {
        auto picture = each.lock();
        if (!picture) return true;
        const double unseen = now - picture->lastWanted;
        if (unseen >= forgottenSeconds) {
            *picture = {};
            return true;
        }
        if (picture->bytes > 0 && (unseen >= inUseSeconds || (unseen > 0 && picture->isLarge))) {
            idleBytes += picture->bytes;
            idle.push_back(std::move(picture));
        }
        return false;
    });
    if (idleBytes <= reserveBytes) return;

    // The most recently seen stay.
    std::ranges::sort(idle, std::ranges::greater{}, &Resident::lastWanted);
    std::size_t kept = 0;
    for (const auto& picture : idle) {
        kept += picture->bytes;
        if (kept > reserveBytes) *picture = {};
    }
    std::erase_if(releasable_, [](const std::weak_ptr<Resident>& each) {
        const auto picture = each.lock();
        return !picture || (picture->bytes == 0 && !picture->decoding.valid());
    });
}

Residency& residency() {
    return app().state<Residency>();
}

}  // namespace engine
