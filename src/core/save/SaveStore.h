/*
 * Picks one of two back-ends when it is built and passes loads, saves and probes on to it. The old
 * one is chosen when its folder shows a trace of a `systemData` save, and the choice then holds
 * for both records while the store lives.
 */
#pragma once

#include "core/save/AppDataPath.h"
#include "core/save/localSave.h"
#include "core/save/saveMsgPack.h"

namespace poyorin {

/// The player's two records, in whichever back-end has them. Saves never move between back-ends.
class SaveStore {
public:
    SaveStore(platform::Files& files, const platform::Clock& clock,
              const platform::DeviceFacts& device)
        : current_(files, clock, Vornelli::Utils::AppDataPath::GetInternal(device)),
          legacy_(files, clock, device.persistentFolder),
          IsUseMsgPackCli(legacy_.hasFile<systemData>()) {}

    template <class Record>
    Loaded<Record> load() {
        return IsUseMsgPackCli ? legacy_.load<Record>()
                               : current_.loadEncrypt<Record>(currentName<Record>());
    }

    template <class Record>
    void save(const Record& record) {
        IsUseMsgPackCli ? legacy_.save(record)
                        : current_.saveEncrypt(record, currentName<Record>());
    }

    /// Throws `FileError` where the records could not be written.
    void probe() { IsUseMsgPackCli ? legacy_.probe() : current_.probe(); }

    template <class Record>
    SaveFile& file() {
        // The back-end keeps its files in a map from which it erases nothing, so the reference
        // lasts as long as the store.
        return IsUseMsgPackCli ? legacy_.file(recordName<Record>)
                               : current_.file(currentName<Record>());
    }

private:
    template <class Record>
    static std::string currentName() {
        // `saveData` becomes `saveData_messagePack`, and its file
        // `saveData_messagePack_gameData.bytes`.
        return std::string(recordName<Record>) + "_messagePack";
    }

    localSave current_;
    saveMsgPack legacy_;
    // Has to stay below `legacy_`: members are initialised in this order, and the constructor asks
    // `legacy_` for it.
    bool IsUseMsgPackCli;
};

}  // namespace poyorin
