#pragma once

#include "VornelliMediationCore/VornelliAdsClientBase.h"

namespace Vornelli::Mediation {
inline namespace Common {

/// A client with loading indicators. Each hears one start and one end for every change, however
/// often the client says so.
class NeedLoadingAdsBase : public VornelliAdsClientBase, public virtual IFullScreenAdClient {
public:
    void AddLoader(LoaderRef actions) override;
    void RemoveLoader(const LoaderRef& actions) override;

protected:
    void StartLoading() { setLoading(true); }
    void EndLoading() { setLoading(false); }

private:
    struct LoadingActionsObj {
        LoaderRef Actions;
        bool IsNowLoading = false;
    };

    void setLoading(bool isLoading);

    std::vector<LoadingActionsObj> LoadingObjs;
};

}  // namespace Common
}  // namespace Vornelli::Mediation
