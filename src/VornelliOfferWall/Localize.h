#pragma once

#include "VornelliOfferWall/Library.h"

namespace Vornelli::OfferWall {

struct LocalizeTextDatas;

/// The offer wall's own texts, which every app of the family shares.
class Localize {
public:
    static constexpr std::array Languages{
        SystemLanguage::English, SystemLanguage::Japanese, SystemLanguage::ChineseSimplified,
        SystemLanguage::ChineseTraditional, SystemLanguage::Korean};

    explicit Localize(SystemLanguage language);

    SystemLanguage Language() const { return language_; }
    /// Returns the language that is kept: English for one that has no texts.
    SystemLanguage SetLanguage(SystemLanguage language);
    /// Empty, with a line in the log, for an unknown id.
    std::string GetTxt(const std::string& id) const;

    void Dispose() { table_.reset(); }
    bool IsDispose() const { return !table_; }

private:
    SystemLanguage language_ = Languages.front();
    std::shared_ptr<const LocalizeTextDatas> table_;
};

}  // namespace Vornelli::OfferWall
