/*
 * Reads and writes the records as maps from field name to value, in the same sealed envelope and
 * with the same backup as the current back-end. The file name comes from the record's type alone,
 * so there is one save for each type.
 */
#pragma once

#include "core/save/Envelope.h"
#include "core/save/RecordFormatter.h"
#include "core/save/SaveBackEnd.h"
#include "core/save/SaveFields.h"

namespace poyorin {

/// The back-end of the first releases, which their players keep.
class saveMsgPack : public SaveBackEnd {
public:
    using SaveBackEnd::SaveBackEnd;

    template <class Record>
    bool hasFile() {
        // Also true for a lone backup or a damaged file that was set aside, so damage does not
        // make an old player look like a new one.
        return file(recordName<Record>).exists();
    }

    template <class Record>
    void save(const Record& record) {
        write(recordName<Record>, envelope::seal(Packer<Record>::encode(record)));
    }

    template <class Record>
    Loaded<Record> load() {
        return readSealed<Record>(recordName<Record>, Packer<Record>::decode);
    }

    template <class Record>
    void clearData() {
        file(recordName<Record>).remove();
    }
};

}  // namespace poyorin
