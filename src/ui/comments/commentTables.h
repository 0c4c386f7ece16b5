#pragma once

#include "core/Game.h"
#include "engine/assets/Assets.h"

namespace poyorin {

/// Rows of one line. Neighbours that share an id are a group to pick from.
struct comment {
    struct Param {
        int id = 0;
        std::string comment;
        /// An index into `commentManager::txtColor`.
        int commentChara = 0;
        /// An index into `commentManager::sprites`; negative for no icon.
        int commentImg = -1;
    };
    struct Sheet {
        std::string name;
        std::vector<Param> list;
    };

    std::vector<Sheet> sheets;
};

/// Rows of several lines; the three lists of a row run in parallel.
struct comment_maltiple {
    struct Param {
        int id = 0;
        std::vector<std::string> comment;
        std::vector<int> commentChara;
        std::vector<int> commentImg;
    };
    struct Sheet {
        std::string name;
        std::vector<Param> list;
    };

    std::vector<Sheet> sheets;
};

/// The hints of the tutorial, a row for each of its steps.
struct comment_tutorial {
    using Param = comment_maltiple::Param;

    std::vector<Param> param;
};

void from_json(const Json& json, comment& table);
void from_json(const Json& json, comment_maltiple& table);
void from_json(const Json& json, comment_tutorial& table);

}  // namespace poyorin
