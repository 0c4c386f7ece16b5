#include "core/save/SaveBackEnd.h"

#include <fmt/core.h>

#include "platform/Log.h"

namespace poyorin {

std::string SaveBackEnd::createPass(std::string_view name) const {
    return fmt::format("{0}{1}_gameData.bytes", SavePath, name);
}

SaveFile& SaveBackEnd::file(std::string_view name) {
    const std::string path = createPass(name);
    return filesByPath_.try_emplace(path, files_, clock_, path).first->second;
}

void SaveBackEnd::probe() {
    // About the size of a record, so that a disk with no room for one fails here too.
    constexpr std::size_t recordSize = 4096;
    const std::string path = SavePath + "probe";
    try {
        files_.write(path, std::string(recordSize, '\0'));
    } catch (const platform::FileError&) {
        // Even a part of it takes room that the saves need. The write's failure is the one to tell.
        try {
            files_.remove(path);
        } catch (const platform::FileError& error) {
            platform::logWarning("{}", error.what());
        }
        throw;
    }
    files_.remove(path);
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
