#pragma once

namespace Vornelli::lang {

/// The id of a line of the text table.
struct langMeta {
    int id = 0;

    bool isSameObj(const langMeta& other) const { return id == other.id; }
};

}  // namespace Vornelli::lang
