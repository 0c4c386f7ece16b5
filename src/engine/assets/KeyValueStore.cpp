/*
 * Holds integers and strings in a map and mirrors it to one JSON file in the internal folder.
 * Edits change the map and raise `changed_`; save() writes the whole map if that flag is up, and
 * the destructor saves once more. One object can serve several stores in turn, since open() saves
 * the current one before it loads the next.
 */
#include "engine/assets/KeyValueStore.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Application.h"
#include "platform/Files.h"

namespace engine {
namespace {

platform::Files& files() {
    return app().service<platform::Files>();
}

template <class T, class Map>
T valueOr(const Map& values, const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

KeyValueStore::KeyValueStore() {
    open("settings");
}

KeyValueStore::~KeyValueStore() {
    // Even what would end the game must not leave a destructor; the old file stays whole.
    try {
        save();
    } catch (const std::exception& error) {
        logError("The settings were not saved: {}", error.what());
    } catch (...) {
        logError("The settings were not saved");
    }
}

void KeyValueStore::open(const std::string& name) {
    // This has to come before `file_` changes, or unsaved edits would be written under the new
    // store's name.
    save();
    values_.clear();
    file_ = fmt::format("{}/{}.json", app().facts().internalFolder, name);
    if (!files().exists(file_)) return;
    try {
        read();
    } catch (const std::exception& error) {
        // read() may have filled part of the map before it threw, so the store starts empty rather
        // than half loaded. Renaming the file keeps the next save from overwriting it.
        values_.clear();
        const auto aside = fmt::format("{}.damaged-{}", file_, app().clock().unixMillis() / 1000);
        logError("{} is damaged and was set aside: {}", file_, error.what());
        guarded(file_, [&] { files().rename(file_, aside); });
    }
}

void KeyValueStore::read() {
    const auto json = nlohmann::json::parse(files().read(file_));
    // A top level that is not an object throws here, and so does a value below that is neither an
    // integer nor a string, such as 1.5 or true. open() treats either as damage.
    for (const auto& [key, value] : json.get_ref<const nlohmann::json::object_t&>()) {
        values_[key] =
            value.is_number_integer() ? Value(value.get<int>()) : Value(value.get<std::string>());
    }
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    return valueOr(values_, key, fallback);
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    return valueOr(values_, key, fallback);
}

void KeyValueStore::set(const std::string& key, Value value) {
    const auto found = values_.find(key);
    // Setting the value already held leaves the flag down and so causes no write.
    if (found != values_.end() && found->second == value) return;
    values_[key] = std::move(value);
    changed_ = true;
}

void KeyValueStore::deleteKey(const std::string& key) {
    if (values_.erase(key) > 0) changed_ = true;
}

void KeyValueStore::deleteAll() {
    values_.clear();
    changed_ = true;
}

void KeyValueStore::save() {
    if (!std::exchange(changed_, false)) return;
    auto json = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    // Bytes that are not valid UTF-8 are replaced; by default dump() would throw on them.
    const auto text = json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    guarded("The settings were not saved", [&] { files().writeAtomically(file_, text); });
}

KeyValueStore& keyValueStore() {
    return app().state<KeyValueStore>();
}

}  // namespace engine
