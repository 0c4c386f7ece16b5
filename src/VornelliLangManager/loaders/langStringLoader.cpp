/*
 * Fetches the text on first load; a missing line is not looked up again until `forget`, an empty
 * one at every load.
 */
#include "VornelliLangManager/loaders/langStringLoader.h"

namespace Vornelli::lang {

std::string langStringLoader::load() {
    if (txt && txt->empty()) txt = VornelliLangManager::getTxt(meta);
    return txt.value_or("");
}

}  // namespace Vornelli::lang
