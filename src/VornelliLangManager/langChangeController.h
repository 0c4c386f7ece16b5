#pragma once

#include <functional>
#include <vector>

#include "VornelliLangManager/SystemLanguage.h"

namespace Vornelli::lang {

/// A language that the player can pick.
struct langChangeObject {
    using Change = std::function<void(const langChangeObject&)>;

    SystemLanguage lang;
    Change change;

    std::string langName() const { return SystemLanguageEx::getLangStg(lang); }
    void ChangeLang() const { change(*this); }
};

/// Passes on every pick that differs from the last.
class langChangeController {
public:
    explicit langChangeController(langChangeObject::Change action)
        : changeLang(std::move(action)) {}
    langChangeController(const langChangeController&) = delete;
    langChangeController& operator=(const langChangeController&) = delete;

    /// One pick for each of `VornelliLangManager::allLangs`, in the same order.
    const std::vector<langChangeObject>& GetAllLang();
    void ChangeLang(const langChangeObject& pick);

private:
    langChangeObject::Change changeLang;
    std::vector<langChangeObject> langs;
    SystemLanguage current{};
};

}  // namespace Vornelli::lang
