#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

/// Small settings that outlast a run. Changes reach the disk at the end of the frame.
class KeyValueStore {
public:
    /// Opens the player's store.
    KeyValueStore();
    ~KeyValueStore();

    /// Saves, then goes on with the store of this name. A damaged file is set aside.
    void open(const std::string& name);

    bool hasKey(const std::string& key) const { return values_.contains(key); }
    /// The fallback also stands in for a value of the other type.
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    void setInt(const std::string& key, int value) { set(key, value); }
    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }
    void deleteKey(const std::string& key);
    void deleteAll();

    /// Writes the changes now. A failure is logged and leaves the old file whole.
    void save();

private:
    using Value = std::variant<int, std::string>;

    void set(const std::string& key, Value value);
    void read();

    std::string file_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
};

KeyValueStore& keyValueStore();

}  // namespace engine
