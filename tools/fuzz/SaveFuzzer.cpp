// Save files: the envelope, and the records of both back-ends behind it.

#include "core/save/Envelope.h"
#include "core/save/RecordFormatter.h"
#include "core/save/TimeStamp.h"
#include "fuzz/Fuzzing.h"

namespace {

using namespace poyorin;

template <class Form>
void decode(std::string_view payload) {
    decltype(Form::decode(payload)) record;
    try {
        record = Form::decode(payload);
    } catch (const SaveError&) {
        return;
    }
    if (!record) return;
    // One form encodes the record itself, the other an optional one; a written record that comes
    // back as none throws.
    // NOLINTBEGIN(bugprone-optional-value-conversion)
    const std::string written = Form::encode(*record);
    fuzz::expect(Form::encode(Form::decode(written).value()) == written,
                 "a record that was loaded survives being saved");
    // NOLINTEND(bugprone-optional-value-conversion)
    if constexpr (requires { record->closeAppTime; }) {
        secondsSince(record->closeAppTime, engine::app().clock().unixMillis());
    }
}

void read(std::string_view file) {
    std::string payload;
    try {
        payload = envelope::open(file);
    } catch (const SaveError&) {
        return;
    }
    decode<saveDataFormatter>(payload);
    decode<systemDataFormatter>(payload);
    decode<Packer<saveData>>(payload);
    decode<Packer<systemData>>(payload);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::input(data, size);
    read(bytes);
    // Hardly any change to a file gets past the cipher, so the input is tried as a payload too.
    read(envelope::seal(bytes));
    return 0;
}
