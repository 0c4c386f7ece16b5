#pragma once

#include <map>
#include <optional>

#include "core/save/Envelope.h"
#include "core/save/SaveFile.h"

namespace poyorin {

template <class Record>
struct Loaded {
    /// The defaults when there was nothing to read.
    Record record;
    SaveDamage damage = SaveDamage::none;
};

/// What the two back-ends share: a folder of save files, written one at a time.
/// A write that fails throws `FileError` or `SaveError`.
class SaveBackEnd {
public:
    SaveBackEnd(platform::Files& files, const platform::Clock& clock, const std::string& folder)
        : files_(files), clock_(clock), SavePath(folder + "/") {}

    std::string createPass(std::string_view name) const;
    SaveFile& file(std::string_view name);
    /// Writes a file beside the saves and removes it again. Throws `FileError` where a save could
    /// not be written either.
    void probe();

protected:
    /// Does nothing while another write is under way.
    void write(std::string_view name, std::string_view bytes);

    template <class Record, class Decode>
    Loaded<Record> read(std::string_view name, Decode decode) {
        Loaded<Record> loaded;
        loaded.damage = file(name).read([&](std::string_view bytes) {
            std::optional<Record> record = decode(bytes);
            if (!record) throw SaveError("the file holds no record");
            loaded.record = std::move(*record);
        });
        return loaded;
    }

    template <class Record, class Decode>
    Loaded<Record> readSealed(std::string_view name, Decode decodePayload) {
        return read<Record>(name, [&](std::string_view bytes) {
            if (file(name).isSpoiltCopyOfBackup(bytes)) throw SaveError("some bits have changed");
            return decodePayload(envelope::open(bytes));
        });
    }

private:
    platform::Files& files_;
    const platform::Clock& clock_;
    std::string SavePath;
    bool IsStartSave = false;
    std::map<std::string, SaveFile> filesByPath_;
};

}  // namespace poyorin
