/*
 * Pauses the game, turns the player's two saved records into JSON and then quits. forEachField
 * walks a record, and fieldToJson turns each field into the value stored under its name.
 */
#include "SaveReport.h"

#include <nlohmann/json.hpp>

#include "core/data/dataManager.h"
#include "core/save/SaveFields.h"

namespace playtest {
namespace {

using nlohmann::ordered_json;

template <class Field>
ordered_json fieldToJson(const Field& field) {
    return field;
}

template <class Key, class Value>
ordered_json fieldToJson(const tsl::ordered_map<Key, Value>& map) {
    // JSON keys are strings, so a key of 3 becomes "3". Starting from an object makes an empty map
    // an empty object and not null.
    ordered_json json = ordered_json::object();
    for (const auto& [key, value] : map) json[std::to_string(int(key))] = value;
    return json;
}

template <class Record>
ordered_json recordToJson(const Record& record) {
    ordered_json json;
    poyorin::forEachField(record, [&](std::string_view name, const auto& field) {
        json[std::string(name)] = fieldToJson(field);
    });
    return json;
}

}  // namespace

void quitAndReportSaves(support::Player& player, ordered_json& report) {
    // The pause has to come first, since it is what saves the records read below.
    engine::app().setPaused(true);
    if (poyorin::dataManager::instance) {
        report["saveData"] = recordToJson(player.saved());
        report["systemData"] = recordToJson(player.savedClocks());
    }
    player.quit();
}

}  // namespace playtest
