/*
 * Keeps one list of the objects it has made and tells idle from used by their active state and
 * their claim. `GetInstance` reuses the first idle one or appends a new one, so the list runs from
 * oldest to newest. While the pool is enabled, a repeating routine trims the list through
 * `RemoveObject` towards `prepareCount`.
 */
#include "core/util/Pool.h"

namespace poyorin {
namespace {

bool isClaimed(const Object& object) {
    const auto* claimable = object.get<Claimable>();
    return claimable && claimable->isClaimed();
}

}  // namespace

void Pool::setObjectPool(Template objectTemplate, Ref<Object> owner) {
    template_ = std::move(objectTemplate);
    poolAttachedObject = owner;
}

Object& Pool::GetInstance(Object& parent) {
    std::erase_if(pooledObjectList, [](const auto& each) { return !each || each->isDestroyed(); });
    // A reused object keeps the parent it has; `parent` matters only for a new one.
    for (const Ref<Object>& pooled : pooledObjectList) {
        if (pooled->isActiveSelf() || isClaimed(*pooled)) continue;
        Object& idle = *pooled;
        idle.setActive(true);
        return idle;
    }

    // The template's placement is meant for the world, not for the parent.
    Object& fresh = instantiate(
        [this](Object& object) {
            template_(object);
            object.setPosition(object.localPosition);
            object.setActive(true);
        },
        &parent);
    pooledObjectList.emplace_back(fresh);
    return fresh;
}

void Pool::setInterval(int value) {
    if (value == interval) return;
    interval = value;
    stopAllRoutines();
    // A pool that is not live takes up the new interval in its next `onEnable`.
    if (isLive()) onEnable();
}

void Pool::disableAllInstance(int count) {
    auto chosen = pooledObjectList;
    if (count > 0 && count < int(chosen.size())) chosen.resize(std::size_t(count));
    for (const Ref<Object>& pooled : chosen) {
        if (pooled) pooled->setActive(false);
    }
}

void Pool::RemoveObject(int max) {
    int surplus = int(pooledObjectList.size()) - max;
    // With 8 objects and a `max` of 5, `surplus` is 3. Objects in use are passed over, so more
    // than `max` can stay. Empty entries are dropped as well and count towards the surplus.
    std::erase_if(pooledObjectList, [&surplus](const Ref<Object>& pooled) {
        if (surplus <= 0 || (pooled && (pooled->isActive() || isClaimed(*pooled)))) return false;
        if (pooled) pooled->destroy();
        --surplus;
        return true;
    });
}

void Pool::onEnable() {
    if (interval > 0) run(every(interval, [this] { RemoveObject(prepareCount); }));
}

void Pool::onDestroy() {
    if (!poolAttachedObject) return;
    for (const Ref<Object>& pooled : pooledObjectList) {
        if (pooled) pooled->destroy();
    }
    pooledObjectList.clear();
}

}  // namespace poyorin
