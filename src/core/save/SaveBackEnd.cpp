#include "core/save/SaveBackEnd.h"

#include <fmt/core.h>

namespace poyorin {

std::string SaveBackEnd::createPass(std::string_view name) const {
    return fmt::format("{0}{1}_gameData.bytes", SavePath, name);
}

SaveFile& SaveBackEnd::file(std::string_view name) {
    const std::string path = createPass(name);
    return filesByPath_.try_emplace(path, files_, clock_, path).first->second;
}

void SaveBackEnd::write(std::string_view name, std::string_view bytes) {
    if (IsStartSave) return;
    IsStartSave = true;
    try {
        file(name).write(bytes);
    } catch (...) {
        IsStartSave = false;
        throw;
    }
    IsStartSave = false;
}

}  // namespace poyorin
