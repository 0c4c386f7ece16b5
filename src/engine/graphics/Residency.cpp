#include "engine/graphics/Residency.h"

#include "engine/Application.h"

namespace engine {

std::size_t Resident::levelFor(float shownWidth) const {
    if (levels <= 1) return 0;
    const std::size_t coarsest = levels - 1;
    // Nothing to see, or a width that is no number: the cheapest will do.
    if (!(shownWidth > 0)) return coarsest;
    // Filtering looks clean up to two texels a pixel.
    std::size_t level = 0;
    for (float texels = float(width) / shownWidth; texels > 2.2F && level < coarsest; texels /= 2) {
        ++level;
    }
    return level;
}

const platform::Texture* Resident::textureFrom(std::size_t level) const {
    for (; level < levels && level < textures.size(); ++level) {
        if (textures[level]) return textures[level].get();
    }
    return nullptr;
}

bool Residency::awaitDecoding(const Resident& picture, bool isFromOutside) const {
    const bool wouldBeMissed =
        !isFromOutside && !picture.isUploaded() && (forbidsGaps || picture.isExpected);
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
        if (unseen >= forgottenSeconds || (keepsOnlyTheDrawn && unseen > 0)) {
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
        // One that could not be drawn stays, so that it is let go and tried again some time.
        return !picture ||
               (picture->bytes == 0 && !picture->decoding.valid() && !picture->isUnreadable);
    });
}

Residency& residency() {
    return app().state<Residency>();
}

}  // namespace engine
