/*
 * Registers two scenes for looking at animations, both of which swap the save for a sandbox before
 * they change anything in it. The eating scene is the ordinary field with altered save data and
 * one more component. The playing scene has only the managers and the camera from the game, and
 * lays out its stands on a grid, one index to a cell, followed by a single eating character.
 */
#include "scenes/dev/Showrooms.h"

#include "core/data/SaveRepair.h"
#include "core/data/dataManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/TapArea.h"
#include "engine/scene/Scenes.h"
#include "field/camera/field_cameraDandP.h"
#include "field/dev/testAnimManager.h"
#include "field/dev/test_Spownitem.h"
#include "field/dev/test_paraparaAnime.h"
#include "field/dev/test_reaChara.h"
#include "field/toys/field_item.h"
#include "scenes/FieldScene.h"
#include "scenes/managers/FieldCamera.h"
#include "scenes/managers/Managers.h"

namespace poyorin {
namespace {

constexpr int columns = 10;
constexpr Vec2 cell{4.4F, -4.6F};
/// The grid fills the view of the largest field.
constexpr Vec2 gridCenter{10.5F, 7.5F};
// The middle of ten columns is 4.5, so x runs from 10.5 - 19.8 = -9.3 to 30.3. As cell.y is
// negative, row 0 lies at 7.5 + 8.05 = 15.55 and later rows go down from there.
constexpr Vec2 firstCell = gridCenter - cell * Vec2{4.5F, 1.75F};

// Call this before changing any save value, and change only the save it returns. The level table
// must have at least one entry, as its last one is read.
saveData& useSandbox(dataManager& data) {
    saveData& save = data.sandbox.emplace();
    applyFirstRunDefaults(save);
    // These follow the defaults so that they stand whatever the defaults have set.
    save.hasTutorial = false;
    save.finishFirstStory = true;
    // Past the last level, where no goal interrupts.
    save.nowLevel = data.levelState->param.back().level;
    return save;
}

// The field comes first, because the data manager looked up next is part of it.
void buildEatScene(Object& scene) {
    buildFieldScene(scene);
    dataManager& data = *scene.getBelow<dataManager>();
    saveData& save = useSandbox(data);
    for (int id = 0; hasIndex(data.charaSprite->chara, id); ++id) {
        save.hasChara[id] = false;
        save.hasCharaField[id] = 1;
    }
    scene.addChild("allTables").add<test_reaChara>();
}

// Index 23 is row 2, column 3, and so lies at (-9.3 + 13.2, 15.55 - 9.2) = (3.9, 6.35).
Vec2 cellAt(int index) {
    const int row = index / columns;
    return firstCell + cell * Vec2{float(index % columns), float(row)};
}

void buildToy(Object& toy) {
    toy.name = "toy";
    toy.add<field_item>().render = toy.add<SpriteRenderer>(nullptr, "under");
}

// Indices count over the whole grid, not per manager, so a second manager must start where the
// first one stopped or its stands would cover the others.
void addStands(testAnimManager& manager, int firstIndex, int count) {
    manager.toyTemplate = buildToy;
    for (int index = firstIndex; index < firstIndex + count; ++index) {
        Object& stand = manager.object().addChild(fmt::format("stand{}", index));
        stand.tagged("item").at(cellAt(index)).add<test_Spownitem>().manager = manager;
        stand.add<TapArea>(Vec2{3, 3}, Vec2{0, 1.2F});
    }
}

void addEater(Object& scene, Vec2 position, const dataManager& data) {
    const chara_spritsContents& looks = data.charaSprite->chara.at(0);
    Object& object = scene.addChild("eater").at(position);
    auto& flipBook = object.add<test_paraparaAnime>();
    flipBook.render = object.add<SpriteRenderer>(nullptr, "under");
    flipBook.parapara = data.loadSprites(contentsType::chara, looks.eatImgName);
    flipBook.speed = looks.eatAnimeSpeed;
    flipBook.nextIntervalCount = looks.eatMaxIntervalCount;
    flipBook._interval = looks.eatInterval;
}

// Both lookups depend on the two builders before them having run.
void buildPlayScene(Object& scene) {
    buildManagers(scene);
    buildFieldCamera(scene);
    dataManager& data = *scene.getBelow<dataManager>();
    const auto& control = *scene.getBelow<field_cameraDandP>();
    // The number of zoom limits, not the last index, is stored here.
    useSandbox(data).moveAndZoom = int(control.maxZoomLimit.size());
    control.cam->orthographicSize = control.maxZoom;
    control.cam->object().at(gridCenter);

    const int toyCount = int(data.defaultCharaPlaySprite->play.size());
    addStands(scene.addChild("firstChara").add<testAnimManager>(), 0, toyCount);
    auto& others = scene.addChild("otherCharas").add<testAnimManager_rea>();
    // Starts at 1, leaving out id 0, and must finish before the list's size is used for the
    // stands. With 20 toys and 12 characters, the toys take cells 0 to 19, the other 11 characters
    // cells 20 to 30, and the eater cell 31.
    for (int id = 1; hasIndex(data.charaSprite->chara, id); ++id) others.charas.push_back(id);
    addStands(others, toyCount, int(others.charas.size()));
    addEater(scene, cellAt(toyCount + int(others.charas.size())), data);
}

}  // namespace

void installShowrooms() {
    app().scenes().add("fieldSean_reaCharaEat", buildEatScene);
    app().scenes().add("fieldSean_reaCharaPlay", buildPlayScene);
}

}  // namespace poyorin
