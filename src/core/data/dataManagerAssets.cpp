// The data manager's loaders of sprites and templates.

#include <charconv>

#include "core/data/dataManager.h"
#include "core/data/sprite_inDirectoryCreateScriptable.h"
#include "field/fieldSean.h"

namespace poyorin {
namespace {

using vornelli::inDirectoryCreateScriptable::sprite_inDirectoryCreateScriptable;

/// A character's frames are named AA_BB_CC: character, animation and frame, each counted from 1.
struct FrameName {
    // Names count characters from 1, while the ids in the save record start at 0.
    static constexpr int firstChara = 1;
    /// Idle, walk and eat come before it.
    static constexpr int firstPlay = 4;

    // The offsets rely on two digits and one separator: "01_04_02" gives character 1 and animation
    // 4.
    explicit FrameName(std::string_view name) : chara(part(name, 0)), animation(part(name, 3)) {}

    // Reads digits up to the first other character. A name that is too short, or has no digit at
    // `start`, gives 0.
    static int part(std::string_view name, std::size_t start) {
        int number = 0;
        if (start < name.size()) std::from_chars(&name[start], name.data() + name.size(), number);
        return number;
    }

    int chara;
    int animation;
};

// Null is no error here: loadSprite then looks the sprite up among the assets.
SpriteRef elementOrNull(const std::vector<SpriteRef>& sprites, int index) {
    return hasIndex(sprites, index) ? sprites[std::size_t(index)] : nullptr;
}

/// The field holds on to the few sprites that are on screen from the first frame.
SpriteRef builtInSprite(contentsType kind, const std::string& name) {
    const fieldSean* field = fieldSean::instance.get();
    if (!field) return nullptr;
    if (kind == contentsType::food && name == "food_01_1") {
        return elementOrNull(field->levelPanelSprite, 0);
    }
    if (kind == contentsType::item && name == "allItem_01") {
        return elementOrNull(field->levelPanelSprite, 2);
    }
    if (kind != contentsType::chara) return nullptr;
    if (name == "01_01_01") return field->defaultCharaIdle;
    if (name == "01_02_01") return elementOrNull(field->defaultCharaWalk, 0);
    if (name == "01_02_02") return elementOrNull(field->defaultCharaWalk, 1);
    if (name == "01_03_01") return elementOrNull(field->defaultCharaEat, 0);
    if (name == "01_03_02") return elementOrNull(field->defaultCharaEat, 1);
    return nullptr;
}

/// The folder of the sprite list that has this frame.
std::string spriteListOf(FrameName frame) {
    const std::string folder = dataManager::resoucePath(contentsType::chara);
    // "01_04_02" leads to chara/defaultCharaPlay/01_04, but "01_02_01" to chara/01 and "03_05_01"
    // to chara/03. Only the first character's play animations have a list each.
    if (frame.chara == FrameName::firstChara && frame.animation >= FrameName::firstPlay) {
        return fmt::format("{}/defaultCharaPlay/01_{:02}", folder, frame.animation);
    }
    return fmt::format("{}/{:02}", folder, frame.chara);
}

/// Those of the list that are named, in the order of the list.
std::vector<SpriteRef> pickFrames(sprite_inDirectoryCreateScriptable list,
                                  const std::vector<std::string>& names) {
    // The list is a copy of the caller's, so erasing from it is harmless to others. A name that
    // the list lacks is passed over without a log line.
    std::erase_if(list.sprites, [&](const SpriteRef& sprite) {
        return std::ranges::count(names, sprite->name()) == 0;
    });
    // A member of a parameter is not moved implicitly on return; without std::move the vector
    // would be copied.
    return std::move(list.sprites);
}

void logMissingSprite(const std::string& name) {
    logError("{}って画像はないよ", name);
}

}  // namespace

// These names are asset folders, but reportUnlock also sends them to analytics, so renaming one
// changes the reports too.
std::string dataManager::resoucePath(contentsType kind) {
    switch (kind) {
        case contentsType::chara: return "chara";
        case contentsType::item: return "item";
        case contentsType::item2: return "item2";
        case contentsType::food: return "food";
        case contentsType::story: return "story";
        case contentsType::level: return "level";
        case contentsType::chikuwa: return "chikuwa";
        case contentsType::omochi: return "omochi";
        case contentsType::flyer: return "flyer";
        case contentsType::empty: return "other";
        // Money has no folder and gives an empty path. The switch has no default, so that
        // compilers can warn of a kind that was left out.
        case contentsType::money: break;
    }
    return "";
}

Template dataManager::loadTemplate(contentsType kind, const std::string& name) {
    Template found = assets().findTemplate(resoucePath(kind) + "/" + name);
    if (!found) logError("{}ってテンプレートはないよ", name);
    return found;
}

SpriteRef dataManager::loadSprite(contentsType kind, const std::string& name) {
    if (SpriteRef builtIn = builtInSprite(kind, name)) return builtIn;
    // Only character names follow the frame pattern; for other kinds the name is not parsed.
    const std::string folder =
        kind == contentsType::chara ? spriteListOf(FrameName(name)) : resoucePath(kind);
    SpriteRef sprite = assets().findSprite(folder + "/" + name);
    if (!sprite) logMissingSprite(name);
    return sprite;
}

std::vector<SpriteRef> dataManager::loadSprites(contentsType kind,
                                                const std::vector<std::string>& names) {
    std::vector<SpriteRef> sprites;
    if (kind == contentsType::chara && !names.empty()) {
        const FrameName first(names.front());
        // The first name alone picks the list, so the names of one call should belong together.
        // The first character's idle, walk and eat frames skip this and go through loadSprite,
        // which can take them from the field.
        if (first.chara > FrameName::firstChara || first.animation >= FrameName::firstPlay) {
            sprites = pickFrames({assets().sprites(spriteListOf(first))}, names);
        }
    }
    // Also the fallback when the list held none of the names. Here the result matches `names` in
    // order and length, with null for a missing sprite, whereas pickFrames may return fewer.
    if (sprites.empty()) {
        for (const std::string& name : names) sprites.push_back(loadSprite(kind, name));
    }
    return sprites;
}

// `name` stands for a whole list of sprites here, and an empty result is what counts as missing.
std::vector<SpriteRef> dataManager::loadSliceSprite(contentsType kind, const std::string& name) {
    auto sprites = assets().sprites(resoucePath(kind) + "/" + name);
    if (sprites.empty()) logMissingSprite(name);
    return sprites;
}

void dataManager::unloadSprite() {
    assets().releaseUnused();
}

}  // namespace poyorin
