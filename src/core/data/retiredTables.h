#pragma once

#include "core/data/tables.h"

// The tables of earlier releases. The game reads none of them; old content files still load.

namespace poyorin {

/// The forerunner of `StoryRow`, with numbers for its balloon and its picture.
struct OldStoryRow {
    int id = 0;
    int type = 0;
    int who = 0;
    int balloonType = 0;
    int img = 0;
    std::string txt;
};
struct txt_story : Table<OldStoryRow> {};

struct OldTextRow {
    int id = 0;
    std::string text;
};
struct laungageData : Table<OldTextRow> {};

/// Told players of older builds that there was a newer one.
struct update {
    bool isUpdate = false;
    int build_ver_ios = 0;
    int build_ver_Android = 0;
    std::string update_msg;
};

void from_json(const Json& json, txt_story& table);
void from_json(const Json& json, laungageData& table);
void from_json(const Json& json, update& notice);

}  // namespace poyorin
