/*
 * Saves and loads records under a name of the caller's choice, either encrypted or plain. Both
 * ways end in the shared `write` and `read` of the base class, and so get the same backup and
 * handling of damage. A name leads to the same path either way, so a file must be loaded by the
 * counterpart of the method that saved it.
 */
#pragma once

#include "core/save/Envelope.h"
#include "core/save/GeneratedResolver.h"
#include "core/save/SaveBackEnd.h"
#include "core/save/SaveFields.h"

namespace poyorin {

/// The current back-end. An empty name stands for the name of the record's type.
class localSave : public SaveBackEnd {
public:
    using SaveBackEnd::SaveBackEnd;

    template <class Record>
    bool hasFile(std::string_view name) {
        return file(orTypeName<Record>(name)).exists();
    }

    template <class Record>
    void saveEncrypt(const Record& record, std::string_view name) {
        // The record is encoded before `write` is entered, so a failure to encode leaves the file
        // as it was.
        write(orTypeName<Record>(name), envelope::seal(GeneratedResolver<Record>::encode(record)));
    }

    template <class Record>
    Loaded<Record> loadEncrypt(std::string_view name) {
        return readSealed<Record>(orTypeName<Record>(name), GeneratedResolver<Record>::decode);
    }

    /// The same without encryption, for files that a developer wants to look into.
    template <class Record>
    void save(const Record& record, std::string_view name) {
        write(orTypeName<Record>(name),
              envelope::withLength(GeneratedResolver<Record>::encode(record)));
    }

    template <class Record>
    Loaded<Record> load(std::string_view name) {
        // Not `readSealed`: its search for a few changed bytes relies on encryption, while two
        // plain saves may rightly differ in a single number.
        return read<Record>(orTypeName<Record>(name), [](std::string_view bytes) {
            return GeneratedResolver<Record>::decode(envelope::takeBlock(bytes));
        });
    }

    template <class Record>
    void clearData(std::string_view name) {
        // Damaged copies that were set aside stay, so `hasFile` can still be true afterwards.
        file(orTypeName<Record>(name)).remove();
    }

private:
    template <class Record>
    static std::string_view orTypeName(std::string_view name) {
        return name.empty() ? recordName<Record> : name;
    }
};

}  // namespace poyorin
