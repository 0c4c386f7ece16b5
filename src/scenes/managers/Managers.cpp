#include "scenes/managers/Managers.h"

#include "core/assetLoader.h"
#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "engine/assets/Json.h"
#include "field/labels/field_howGetMoney.h"
#include "scenes/managers/Labels.h"

namespace poyorin {
namespace {

/// What the managers need to know of the field.
struct Landmarks {
    int toySpotCount = 0;
    std::vector<Vec2> presentPos;
    std::vector<Vec2> bunneyMoveRoot;
};

void from_json(const Json& layout, Landmarks& landmarks) {
    landmarks.toySpotCount = int(layout.at("positions").size());
    layout.at("present").at("presentPos").get_to(landmarks.presentPos);
    layout.at("bunney").at("bunneyMoveRoot").get_to(landmarks.bunneyMoveRoot);
}

struct Captions {
    std::vector<std::string> lines;
};

void from_json(const Json& json, Captions& captions) {
    json.get_to(captions.lines);
}

void buildDataManager(Object& scene, const Landmarks& landmarks) {
    auto& data = scene.addChild("dataManager").add<dataManager>();
    data.levelState = assets().requiredData<status_level>("level/status_level");
    data.charaSprite = assets().requiredData<chara_spriteData>("chara/chara_spriteData");
    data.defaultCharaPlaySprite =
        assets().requiredData<defaultCharaPlaySprite>("chara/defaultCharaPlaySprite");
    data.shareCharaTxt = assets().requiredData<Captions>("chara/shareCharaTxt")->lines;
    data.toySpotCount = landmarks.toySpotCount;
    data.completeObjWrap = scene.addChild("completeObjWrap").hidden();
}

void buildGameManager(Object& scene, const Landmarks& landmarks) {
    auto& game = scene.addChild("gameManager").add<gameManager>();
    static_cast<GameSettings&>(game) = *assets().requiredData<GameSettings>("scenes/gameManager");
    game.loaderTemplate = assets().findTemplate(assetLoader::tagName);
    game.howGetMoney = buildCounterMoneyLabel(scene);
    game.fieldGetMoney = buildFieldMoneyLabel(scene);
    game.fieldGetMoneyWrap = game.fieldGetMoney->object();
    game.presentPos = landmarks.presentPos;

    Object& route = scene.addChild("walkerRoute");
    for (const Vec2 point : landmarks.bunneyMoveRoot) {
        game.bunneyMoveRoot.emplace_back(route.addChild("waypoint").at(point));
    }
}

}  // namespace

void buildManagers(Object& scene) {
    const auto landmarks = assets().requiredData<Landmarks>("scenes/fieldLayout");
    buildDataManager(scene, *landmarks);
    buildGameManager(scene, *landmarks);
}

}  // namespace poyorin
