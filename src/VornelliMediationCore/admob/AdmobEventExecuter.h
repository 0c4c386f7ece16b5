#pragma once

#include "VornelliMediationCore/Mediation.h"

namespace Vornelli::Mediation {

/// Carries the SDK's reports onto the main thread, in the order in which they came.
class AdmobEventExecuter : public Component {
public:
    /// Adds an executer to `parent` unless one is active.
    static void Initialize(Object& parent);
    static bool IsActive() { return bool(instance); }
    /// Any thread may call this.
    static void executeInUpdate(Action action);

private:
    void onUpdate() override;
    void onDisable() override;

    static inline Ref<AdmobEventExecuter> instance;
};

}  // namespace Vornelli::Mediation
