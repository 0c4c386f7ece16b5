#pragma once

#include "VornelliLangManager/VornelliLangManager.h"

namespace Vornelli::lang {

/// Fetches a localised value on first use and forgets it when the language changes.
/// Keep one as a member of its owner, so that the two end together.
class LazyLoader : public Entity {
public:
    /// Sets the one refresh callback. It runs now and after every switch.
    void OnChangeLanguage(Action callback);
    /// Stops following the language.
    void Dispose();

protected:
    /// Loaders are refreshed in the order in which they subscribed.
    void subscribe();
    void refresh();

private:
    virtual void forget() = 0;

    Action callBack;
};

}  // namespace Vornelli::lang
