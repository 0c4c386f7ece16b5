/*
 * Keeps the list of loading indicators and passes changes of state on to them. Each entry
 * remembers what it was last told, which is how repeated starts and ends are filtered out.
 */
#include "VornelliMediationCore/NeedLoadingAdsBase.h"

#include <algorithm>

namespace Vornelli::Mediation {
inline namespace Common {

void NeedLoadingAdsBase::AddLoader(LoaderRef actions) {
    if (actions && std::ranges::count(LoadingObjs, actions, &LoadingActionsObj::Actions) == 0) {
        LoadingObjs.push_back({std::move(actions)});
    }
    // Starts whatever in the list is not running yet, so a loader that joins during a load is told
    // at once.
    if (!IsLoaded()) StartLoading();
}

void NeedLoadingAdsBase::RemoveLoader(const LoaderRef& actions) {
    std::erase_if(LoadingObjs, [&](const auto& entry) { return entry.Actions == actions; });
}

void NeedLoadingAdsBase::setLoading(bool isLoading) {
    // Told afterwards, since an indicator may add or remove loaders.
    std::vector<Action> due;
    for (auto& [actions, isNowLoading] : LoadingObjs) {
        // `exchange` stores the new state and yields the old one; equal states mean there is
        // nothing to tell.
        if (std::exchange(isNowLoading, isLoading) == isLoading) continue;
        due.push_back(isLoading ? actions->StartLoading : actions->EndLoading);
    }
    for (const Action& tell : due) {
        if (tell) tell();
    }
}

}  // namespace Common
}  // namespace Vornelli::Mediation
