#include "VornelliLangManager/loaders/langStringAryLoader.h"

namespace Vornelli::lang {

langStringAryLoader::langStringAryLoader(std::span<const langMeta> lines) : strings(lines.size()) {
    for (const langMeta line : lines) stringLoaders.emplace_back(line);
    // After the lines' loaders, so that they have forgotten their texts when the callback reloads.
    subscribe();
}

const std::vector<std::string>& langStringAryLoader::load() {
    if (loaded) return strings;
    for (std::size_t i = 0; i < strings.size(); ++i) strings[i] = stringLoaders[i].load();
    loaded = true;
    return strings;
}

}  // namespace Vornelli::lang
