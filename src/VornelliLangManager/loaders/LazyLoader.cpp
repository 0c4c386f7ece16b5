/*
 * Ties a fetched value to the language event: after `subscribe`, a change first forgets the value
 * and then runs the callback, so that a reload there fetches the new language's.
 */
#include "VornelliLangManager/loaders/LazyLoader.h"

namespace Vornelli::lang {

void LazyLoader::OnChangeLanguage(Action callback) {
    callBack = std::move(callback);
    if (callBack) callBack();
}

void LazyLoader::Dispose() {
    VornelliLangManager::OnChangeLangage().remove(this);
}

void LazyLoader::subscribe() {
    VornelliLangManager::OnChangeLangage().add(this, [this](const langArgs&) { refresh(); });
}

void LazyLoader::refresh() {
    forget();
    if (callBack) callBack();
}

}  // namespace Vornelli::lang
