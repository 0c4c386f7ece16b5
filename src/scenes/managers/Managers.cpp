/*
 * Creates the data, game and time managers, each on an object of its own, and fills the first two
 * from assets. `SpotCount` and `Captions` exist to read JSON into the shape that the data manager
 * needs. The game manager also gets its two money labels, which are built along with it.
 */
#include "scenes/managers/Managers.h"

#include "core/assetLoader.h"
#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/timeManager.h"
#include "engine/assets/Json.h"
#include "field/labels/field_howGetMoney.h"
#include "scenes/managers/Labels.h"

namespace poyorin {
namespace {

struct SpotCount {
    int count = 0;
};

// Counts the entries without reading them: three positions give 3, an empty list gives 0.
void from_json(const Json& layout, SpotCount& spots) {
    spots.count = int(layout.at("positions").size());
}

struct Captions {
    std::vector<std::string> lines;
};

// The document itself is the list, with no key around it.
void from_json(const Json& json, Captions& captions) {
    json.get_to(captions.lines);
}

void buildDataManager(Object& scene) {
    auto& data = scene.addChild("dataManager").add<dataManager>();
    data.levelState = assets().requiredData<status_level>("level/status_level");
    data.charaSprite = assets().requiredData<chara_spriteData>("chara/chara_spriteData");
    data.defaultCharaPlaySprite =
        assets().requiredData<defaultCharaPlaySprite>("chara/defaultCharaPlaySprite");
    data.shareCharaTxt = assets().requiredData<Captions>("chara/shareCharaTxt")->lines;
    // Comes from the same layout that holds the positions, so the count can't drift from them.
    data.toySpotCount = assets().requiredData<SpotCount>("scenes/fieldLayout")->count;
    data.completeObjWrap = scene.addChild("completeObjWrap").hidden();
}

void buildGameManager(Object& scene) {
    auto& game = scene.addChild("gameManager").add<gameManager>();
    // Copies the settings into the `GameSettings` part of the manager and leaves its other members
    // as they are.
    static_cast<GameSettings&>(game) = *assets().requiredData<GameSettings>("scenes/gameManager");
    game.loaderTemplate = assets().findTemplate(assetLoader::tagName);
    game.howGetMoney = buildCounterMoneyLabel(scene);
    game.fieldGetMoney = buildFieldMoneyLabel(scene);
    // The label's object is the holder that `buildFieldMoneyLabel` made, so moving this moves the
    // label.
    game.fieldGetMoneyWrap = game.fieldGetMoney->object();
}

}  // namespace

void buildManagers(Object& scene) {
    buildDataManager(scene);
    buildGameManager(scene);
    scene.addChild("timeManager").add<timeManager>();
}

}  // namespace poyorin
