#include "core/save/RecordFormatter.h"

#include <msgpack.hpp>
#include <span>

#include "core/save/SaveFields.h"

namespace poyorin {
namespace {

using Value = msgpack::object;

template <class T>
concept Enumeration = std::is_enum_v<T>;

class Writer {
public:
    std::string bytes() const { return {buffer_.data(), buffer_.size()}; }

    void nil() { packer_.pack_nil(); }
    void beginArray(std::size_t size) { packer_.pack_array(std::uint32_t(size)); }
    void beginMap(std::size_t size) { packer_.pack_map(std::uint32_t(size)); }

    void write(int value) { packer_.pack(value); }
    void write(bool value) { packer_.pack(value); }
    void write(std::string_view text) { packer_.pack(text); }
    void write(Enumeration auto value) { write(int(value)); }

    template <class Element>
    void write(const std::vector<Element>& list) {
        beginArray(list.size());
        for (const Element& element : list) write(element);
    }

    template <class Key, class Mapped>
    void write(const tsl::ordered_map<Key, Mapped>& map) {
        beginMap(map.size());
        for (const auto& [key, value] : map) {
            write(key);
            write(value);
        }
    }

    template <class Field>
    void writeField(std::string_view name, const Field& field) {
        if constexpr (std::is_same_v<Field, std::string>) {
            // Files say "no wallpaper" with nil, but "no closing time" with an empty text.
            if (name == "roomSpriteName" && field.empty()) return nil();
        }
        write(field);
    }

private:
    msgpack::sbuffer buffer_;
    msgpack::packer<msgpack::sbuffer> packer_{buffer_};
};

void expectType(const Value& value, msgpack::type::object_type type) {
    if (value.type != type) throw msgpack::type_error();
}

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

void read(const Value& value, int& number) {
    number = value.as<int>();
}

void read(const Value& value, bool& flag) {
    flag = value.as<bool>();
}

void read(const Value& value, std::string& text) {
    if (value.is_nil()) return;
    expectType(value, msgpack::type::STR);
    text = value.as<std::string>();
}

template <Enumeration Enum>
void read(const Value& value, Enum& choice) {
    choice = Enum(value.as<int>());
}

template <class Element>
void read(const Value& value, std::vector<Element>& list) {
    for (const Value& element : elementsOf(value)) read(element, list.emplace_back());
}

template <class Key, class Mapped>
void read(const Value& value, tsl::ordered_map<Key, Mapped>& map) {
    for (const msgpack::object_kv& entry : entriesOf(value)) {
        Key key{};
        read(entry.key, key);
        if (map.contains(key)) throw SaveError("a map has the same key twice");
        read(entry.val, map[key]);
    }
}

template <class Record>
std::size_t fieldCount(const Record& record) {
    std::size_t count = 0;
    forEachField(record, [&](std::string_view, const auto&) { ++count; });
    return count;
}

/// Hands the first value and the bytes behind it to `fill`.
template <class Record, class Fill>
std::optional<Record> parse(std::string_view bytes, Fill fill) {
    // Five bytes can claim gigabytes, so no header may promise more than there is.
    constexpr std::size_t deepestNesting = 32;
    const std::size_t size = bytes.size();
    const msgpack::unpack_limit limit(size, size / 2, size, size, size, deepestNesting);
    try {
        std::size_t used = 0;
        msgpack::zone zone;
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

template <class Record>
std::string RecordFormatter<Record>::encode(const std::optional<Record>& record) {
    Writer out;
    if (record) {
        out.beginArray(fieldCount(*record));
        forEachField(*record, [&](auto name, const auto& field) { out.writeField(name, field); });
    } else {
        out.nil();
    }
    return out.bytes();
}

template <class Record>
std::optional<Record> RecordFormatter<Record>::decode(std::string_view bytes) {
    return parse<Record>(bytes, [](Record& record, const Value& root, std::string_view rest) {
        const auto elements = elementsOf(root);
        // One flipped bit in the header would otherwise pass for an old record, and lose the rest.
        if (elements.size() < fieldCount(record) && rest.find_first_not_of('\0') != rest.npos) {
            throw SaveError("the record ends before its data does");
        }
        std::size_t index = 0;
        forEachField(record, [&](std::string_view, auto& field) {
            field = {};
            if (index < elements.size()) read(elements[index++], field);
        });
    });
}

template <class Record>
std::string Packer<Record>::encode(const Record& record) {
    Writer out;
    out.beginMap(fieldCount(record));
    forEachField(record, [&](std::string_view name, const auto& field) {
        out.write(name);
        out.writeField(name, field);
    });
    return out.bytes();
}

template <class Record>
std::optional<Record> Packer<Record>::decode(std::string_view bytes) {
    return parse<Record>(bytes, [](Record& record, const Value& root, std::string_view) {
        for (const msgpack::object_kv& entry : entriesOf(root)) {
            const auto key = entry.key.as<std::string>();
            forEachField(record, [&](std::string_view name, auto& field) {
                if (name == key) read(entry.val, field);
            });
        }
    });
}

template struct RecordFormatter<saveData>;
template struct RecordFormatter<systemData>;
template struct Packer<saveData>;
template struct Packer<systemData>;

}  // namespace poyorin
