#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/enums.h"
#include "engine/assets/Assets.h"

// The game's fixed content. The id of a thing is the index of its row, which `sprite` repeats.

namespace poyorin {

/// Whether an id from a save, a table or a server has a place in this list.
template <class List>
bool hasIndex(const List& list, int index) {
    return index >= 0 && std::size_t(index) < list.size();
}

template <class Row>
struct Table {
    using Param = Row;

    std::vector<Row> param;

    int size() const { return int(param.size()); }
    bool has(int id) const { return hasIndex(param, id); }
    /// Throws when there is no such row.
    const Row& row(int id) const { return param.at(std::size_t(id)); }
};

struct CharaRow {
    int sprite = 0;
    std::string name;
    std::string disc;
    int money = 0;
};
struct status_chara : Table<CharaRow> {};

struct FoodRow {
    int sprite = 0;
    std::string name;
    std::string disc;
    int price = 0;
    /// What one portion pays.
    int money = 0;
    std::string foodImgName;
    std::string foodEmptyImg;
};
struct status_food : Table<FoodRow> {};

struct ToyRow {
    /// The values of `inOrOut`.
    static constexpr int indoor = 1, outdoor = 2;

    int sprite = 0;
    std::string name;
    std::string disc;
    int price = 0;
    /// What one play pays.
    int money = 0;
    std::string spriteImg;
    int inOrOut = indoor;
    /// The characters that the toy draws to the field.
    std::vector<int> playCharaID;
};
struct status_item : Table<ToyRow> {};

struct GoodsRow {
    /// The values of `type`.
    static constexpr int table = 1, wallpaper = 2, expansion = 3;

    int sprite = 0;
    std::string name;
    std::string disc;
    int price = 0;
    int type = table;
    /// The number of tables, or the size of the field, once this is bought.
    int count = 0;
    std::string spriteImg;
    std::string spriteImgIcon;
};
struct status_itemFor2 : Table<GoodsRow> {};

/// A level is its goal rows followed by a closing row, whose goal is `complete`.
struct LevelRow {
    int level = 0;
    levelDataGoal goal = levelDataGoal::empty;
    int count = 0;
    /// The rewards. A goal row grants only the first.
    std::vector<levelDataGoal> release;
    /// For each reward an id, or the coins.
    std::vector<int> release_count;
};
struct status_level : Table<LevelRow> {};

/// The pages of a story share its id and begin with its title page.
struct StoryRow {
    int id = 0;
    int type = 0;
    int who = 0;
    std::string balloonType;
    std::string imgName;
    std::string txt;
};
struct poyorin_main : Table<StoryRow> {};

struct TutorialRow {
    /// Stands for no text, or no picture.
    static constexpr std::string_view none = "_STRING_INT";

    int id = 0;
    std::string commentChara;
    std::string commentImg;
};
struct tutorial_state : Table<TutorialRow> {};

struct chara_spritsContents {
    std::string idleImgName;
    std::vector<std::string> walkImgName;
    std::vector<std::string> eatImgName;
    std::vector<std::string> playImgName;
    float walkAnimeSpeed = 0;
    float eatAnimeSpeed = 0;
    int eatMaxIntervalCount = 0;
    float eatInterval = 0;
    Vec2 speed;
    float playAnimeSpeed = 0;
    int playMaxIntervalCount = 0;
    float playInterval = 0;
};

/// The frames of every character, by character id.
struct chara_spriteData {
    std::vector<chara_spritsContents> chara;
};

struct defaultCharaPlaySpriteContetns {
    std::vector<std::string> spriteImgName;
    float playAnimeSpeed = 0;
    int playMaxIntervalCount = 0;
    float playInterval = 0;
};

/// How the first character plays, by toy id.
struct defaultCharaPlaySprite {
    std::vector<defaultCharaPlaySpriteContetns> play;
};

void from_json(const Json& json, status_chara& table);
void from_json(const Json& json, status_food& table);
void from_json(const Json& json, status_item& table);
void from_json(const Json& json, status_itemFor2& table);
void from_json(const Json& json, status_level& table);
void from_json(const Json& json, poyorin_main& table);
void from_json(const Json& json, tutorial_state& table);
void from_json(const Json& json, chara_spriteData& table);
void from_json(const Json& json, defaultCharaPlaySprite& table);

}  // namespace poyorin
