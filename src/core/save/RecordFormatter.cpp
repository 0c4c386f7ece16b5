/*
 * Turns records into msgpack bytes and back in two layouts: an array whose positions follow the
 * order of `forEachField`, and a map from field names to values. Both share the field writer and
 * `parse`, and each value finds its formatter through its type, so lists and maps recurse into
 * their elements. Array positions carry no names, so a new field belongs at the end of the field
 * order; elsewhere, older arrays would be read into the wrong fields.
 */
#include "core/save/RecordFormatter.h"

#include <msgpack.hpp>
#include <span>

#include "core/save/GeneratedResolver.h"
#include "core/save/SaveFields.h"

namespace poyorin {
namespace {

using Value = msgpack::object;
using Writer = msgpack::packer<msgpack::sbuffer>;

// The formatters can be defined further down, since they are needed in full only once `T` is
// known.
template <class T>
void writeValue(Writer& out, const T& value) {
    GeneratedResolver<T>::write(out, value);
}

template <class T>
T readValue(const Value& value) {
    return GeneratedResolver<T>::read(value);
}

void expectType(const Value& value, msgpack::type::object_type type) {
    if (value.type != type) throw msgpack::type_error();
}

// Nil counts as an empty list. The span points into the unpacked value, so it must not outlive the
// zone in `parse`.
std::span<const Value> elementsOf(const Value& value) {
    if (value.is_nil()) return {};
    expectType(value, msgpack::type::ARRAY);
    return {value.via.array.ptr, value.via.array.size};
}

std::span<const msgpack::object_kv> entriesOf(const Value& value) {
    if (value.is_nil()) return {};
    expectType(value, msgpack::type::MAP);
    return {value.via.map.ptr, value.via.map.size};
}

}  // namespace

/// Numbers and flags.
template <class Primitive>
struct BuiltinFormatter {
    // The resolver's catch-all overload sends every unlisted type here, so a forgotten line stops
    // the build.
    static_assert(std::is_integral_v<Primitive>, "GeneratedResolver.h has no line for this type");

    static void write(Writer& out, Primitive primitive) { out.pack(primitive); }
    static Primitive read(const Value& value) { return value.as<Primitive>(); }
};

template <>
struct BuiltinFormatter<std::string> {
    static void write(Writer& out, const std::string& text) { out.pack(text); }

    static std::string read(const Value& value) {
        if (value.is_nil()) return "";
        // msgpack's own conversion would also take binary data for a text.
        expectType(value, msgpack::type::STR);
        return value.as<std::string>();
    }
};

template <class Enum>
struct EnumFormatter {
    // The enumerators' numbers are part of the file format: renumbering them changes what older
    // bytes mean.
    static void write(Writer& out, Enum choice) { writeValue(out, int(choice)); }
    static Enum read(const Value& value) { return Enum(readValue<int>(value)); }
};

template <class Element>
struct ListFormatter {
    static void write(Writer& out, const std::vector<Element>& list) {
        out.pack_array(std::uint32_t(list.size()));
        for (const Element& element : list) writeValue(out, element);
    }

    static std::vector<Element> read(const Value& value) {
        std::vector<Element> list;
        for (const Value& element : elementsOf(value)) list.push_back(readValue<Element>(element));
        return list;
    }
};

template <class Key, class Mapped>
struct MapFormatter {
    static void write(Writer& out, const tsl::ordered_map<Key, Mapped>& map) {
        out.pack_map(std::uint32_t(map.size()));
        for (const auto& [key, mapped] : map) {
            writeValue(out, key);
            writeValue(out, mapped);
        }
    }

    static tsl::ordered_map<Key, Mapped> read(const Value& value) {
        // This map keeps the order of insertion, so entries are written back in the order in which
        // they were read.
        tsl::ordered_map<Key, Mapped> map;
        for (const msgpack::object_kv& entry : entriesOf(value)) {
            if (!map.try_emplace(readValue<Key>(entry.key), readValue<Mapped>(entry.val)).second) {
                throw SaveError("a map has the same key twice");
            }
        }
        return map;
    }
};

namespace {

template <class Field>
void writeField(Writer& out, std::string_view name, const Field& field) {
    // Fields of other types, such as numbers, have no `empty()`, so the test must not even be
    // compiled for them.
    if constexpr (std::is_same_v<Field, std::string>) {
        // Files say "no wallpaper" with nil, but "no closing time" with an empty text.
        if (name == "roomSpriteName" && field.empty()) {
            out.pack_nil();
            return;
        }
    }
    writeValue(out, field);
}

template <class Write>
std::string bytesOf(Write write) {
    msgpack::sbuffer buffer;
    Writer out(buffer);
    write(out);
    return {buffer.data(), buffer.size()};
}

// Counts with the same walk that writes the fields, so the number in a header agrees with what
// follows it.
template <class Record>
std::uint32_t fieldCount(const Record& record) {
    std::uint32_t count = 0;
    forEachField(record, [&](std::string_view, const auto&) { ++count; });
    return count;
}

/// Hands the first value and the bytes behind it to `fill`.
template <class Record, class Fill>
std::optional<Record> parse(std::string_view bytes, Fill fill) {
    // Five bytes can claim gigabytes, so no header may promise more than there is.
    constexpr std::size_t deepestNesting = 32;
    const std::size_t size = bytes.size();
    // An array element takes at least one byte and a map entry two, hence the half. The header DD
    // FF FF FF FF claims 4294967295 elements, but with only five bytes of input it is refused
    // before memory is set aside.
    const msgpack::unpack_limit limit(size, size / 2, size, size, size, deepestNesting);
    try {
        std::size_t used = 0;
        msgpack::zone zone;
        // `root` refers to memory in `zone`, so `fill` has to copy whatever the record keeps.
        // `used` ends up just behind this first value.
        const Value root = msgpack::unpack(zone, bytes.data(), size, used, nullptr, nullptr, limit);
        if (root.is_nil()) return std::nullopt;
        Record record;
        fill(record, root, bytes.substr(used));
        return record;
    } catch (const msgpack::type_error&) {
        throw SaveError("a value is of the wrong type");
    } catch (const msgpack::unpack_error& error) {
        throw SaveError(error.what());
    }
}

}  // namespace

// No record at all becomes a lone nil, which `parse` turns back into `nullopt`.
template <class Record>
std::string RecordFormatter<Record>::encode(const std::optional<Record>& record) {
    if (!record) return bytesOf([](Writer& out) { out.pack_nil(); });
    return bytesOf([&](Writer& out) {
        out.pack_array(fieldCount(*record));
        forEachField(*record, [&](auto name, const auto& field) { writeField(out, name, field); });
    });
}

template <class Record>
std::optional<Record> RecordFormatter<Record>::decode(std::string_view bytes) {
    return parse<Record>(bytes, [](Record& record, const Value& root, std::string_view rest) {
        // A shorter array passes for an older record only if nothing but zero bytes follows it.
        // With three fields, an array of two and then 00 00 loads, while the same array and then
        // 05 throws. Elements beyond the last field are ignored.
        const auto elements = elementsOf(root);
        // One flipped bit in the header would otherwise pass for an old record, and lose the rest.
        if (elements.size() < fieldCount(record) && rest.find_first_not_of('\0') != rest.npos) {
            throw SaveError("the record ends before its data does");
        }
        std::size_t index = 0;
        forEachField(record, [&]<class Field>(std::string_view, Field& field) {
            // Fields are matched purely by position, so `index` has to advance in the order of the
            // walk. A field behind the end of the array becomes zero, false or empty, whatever the
            // record's own initialiser says.
            field = index < elements.size() ? readValue<Field>(elements[index++]) : Field{};
        });
    });
}

template <class Record>
std::string Packer<Record>::encode(const Record& record) {
    return bytesOf([&](Writer& out) {
        out.pack_map(fieldCount(record));
        forEachField(record, [&](std::string_view name, const auto& field) {
            out.pack(name);
            writeField(out, name, field);
        });
    });
}

template <class Record>
std::optional<Record> Packer<Record>::decode(std::string_view bytes) {
    return parse<Record>(bytes, [](Record& record, const Value& root, std::string_view) {
        // Here names decide, so the order of entries is free. A name that no field has is skipped,
        // and a field that the map does not mention keeps the value that the new record began
        // with.
        for (const msgpack::object_kv& entry : entriesOf(root)) {
            const auto key = entry.key.as<std::string>();
            forEachField(record, [&]<class Field>(std::string_view name, Field& field) {
                if (name == key) field = readValue<Field>(entry.val);
            });
        }
    });
}

// The member templates are defined in this source file, so other sources can link only against the
// records instantiated here. A new record type needs its own lines.
template struct RecordFormatter<saveData>;
template struct RecordFormatter<systemData>;
template struct Packer<saveData>;
template struct Packer<systemData>;

}  // namespace poyorin
