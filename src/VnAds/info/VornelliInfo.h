#pragma once

#include "VnAds/info/VornelliInfoData.h"

namespace Vornelli::Info {

/// Asks the maker's server, once a run, for the current settings of the cross-promotion.
class VornelliInfo : public Component {
public:
    using Callback = std::function<void(const VornelliInfoData&)>;

    /// Made on first use, which sends the request.
    static VornelliInfo& Instance();
    /// The shipped settings, until an answer is merged into them.
    static VornelliInfoData& Info();
    static int AppID() { return Info().AppID; }

    /// Calls back once the request has ended, however it went.
    static Routine GetInfoCol(Callback callBack);
    static void GetInfo(Callback callBack);

    /// Warns of settings that are not fit for a release.
    static void Validate();

    /// The last sound answer, of this run or an earlier one. Only its version is of any use.
    const std::optional<AppClientData>& Data();
    void setData(const AppClientData& answer);

private:
    void onCreate() override;

    Routine load();
    Routine GetInfoCo(Callback callBack) const;
    SendData request();
    void receive(bool success, const std::string& text);

    static inline Ref<VornelliInfo> instance;
    std::optional<AppClientData> data;
    bool isLoadedData = false;
};

}  // namespace Vornelli::Info
