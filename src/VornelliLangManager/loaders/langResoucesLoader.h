#pragma once

#include "VornelliLangManager/loaders/LazyLoader.h"

namespace Vornelli::lang {

/// The record in languageData/TARGET/ for the current language.
template <class T>
class langResoucesLoader : public LazyLoader {
public:
    explicit langResoucesLoader(std::string target) : targetResoucePath(std::move(target)) {
        subscribe();
    }

    /// Null when the asset is missing.
    std::shared_ptr<const T> load() {
        if (!Obj) {
            Obj = VornelliLangManager::loadResouceExecute<T>(SystemLanguageEx::getResoucesPath(
                VornelliLangManager::language(), targetResoucePath));
        }
        return Obj;
    }

private:
    void forget() override { Obj.reset(); }

    std::string targetResoucePath;
    std::shared_ptr<const T> Obj;
};

}  // namespace Vornelli::lang
