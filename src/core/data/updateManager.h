#pragma once

#include "core/Game.h"

namespace poyorin {

class dataManager;

/// Brings a save of an earlier release up to date.
class updateManager : public Component {
public:
    /// The one that there is; it is made on first use and outlives scenes.
    static updateManager& instantiate();

    void update_firstFixed(dataManager& data);

private:
    static Routine setTablesLater(int count);

    static inline Ref<updateManager> instance;
};

}  // namespace poyorin
