#pragma once

#include <utility>

#include "core/save/RecordFormatter.h"

namespace poyorin {

// The formatters of a record's fields, which only RecordFormatter.cpp needs to know in full.
template <class Value>
struct BuiltinFormatter;
template <class Enum>
struct EnumFormatter;
template <class Element>
struct ListFormatter;
template <class Key, class Mapped>
struct MapFormatter;

using itemSituationFormatter = EnumFormatter<itemSituation>;

/// Which formatter serves which type. A field of a new type needs a line here. Only the result
/// types of these functions are used.
struct GeneratedResolverGetFormatterHelper {
    static MapFormatter<int, bool>* lookup(const IdMap<bool>&);
    static ListFormatter<int>* lookup(const std::vector<int>&);
    static MapFormatter<int, int>* lookup(const IdMap<int>&);
    static MapFormatter<int, itemSituation>* lookup(const SituationMap&);
    static ListFormatter<std::string>* lookup(const std::vector<std::string>&);
    static itemSituationFormatter* lookup(const itemSituation&);
    static saveDataFormatter* lookup(const saveData&);
    static systemDataFormatter* lookup(const systemData&);
    static MapFormatter<levelDataGoal, int>* lookup(const GoalMap&);
    static EnumFormatter<levelDataGoal>* lookup(const levelDataGoal&);

    template <class Value>
    static BuiltinFormatter<Value>* lookup(const Value&);
};

/// The formatter of a `T`.
template <class T>
using GeneratedResolver =
    std::remove_pointer_t<decltype(GeneratedResolverGetFormatterHelper::lookup(
        std::declval<const T&>()))>;

}  // namespace poyorin
