#pragma once

#include "core/Game.h"

namespace poyorin {

/// A component that can keep its inactive object from being handed out or trimmed by a pool.
class Claimable {
public:
    virtual ~Claimable() = default;
    virtual bool isClaimed() const = 0;
};

/// Recycles objects of one template. An object is returned by deactivating it.
class Pool : public Component {
public:
    /// Trimming leaves at least this many objects.
    int prepareCount = 0;

    /// With an `owner`, the pooled objects are destroyed with the pool.
    void setObjectPool(Template objectTemplate, Ref<Object> owner);
    /// The first idle object, activated, or else a new one under `parent`.
    Object& GetInstance(Object& parent);
    Object& GetInstance() { return GetInstance(object()); }

    /// Seconds between two trims; 0 or less for none.
    int Interval() const { return interval; }
    void setInterval(int value);

    /// Deactivates the first `count` objects, or all of them when `count` is below 1.
    void disableAllInstance(int count);
    /// Destroys idle objects, oldest first, until at most `max` objects are left.
    void RemoveObject(int max);

private:
    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }
    void onDestroy() override;

    Template template_;
    int interval = 1;
    std::vector<Ref<Object>> pooledObjectList;
    Ref<Object> poolAttachedObject;
};

}  // namespace poyorin
