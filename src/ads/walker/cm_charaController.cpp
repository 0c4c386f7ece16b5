/*
 * Runs one visit of the walker from download to removal. arrive loads the record, picks the app,
 * loads the picture and sends the walker off. The visit then ends through finishMoveEvent, or
 * through a tap, which pays and runs visitStore; both lead to destroyObj.
 */
#include "ads/walker/cm_charaController.h"

#include "ads/walker/cm_chara.h"
#include "core/assetLoader.h"
#include "core/gameManager.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/graphics/Camera.h"
#include "engine/input/TapArea.h"

namespace poyorin {
namespace {

constexpr const char* beforeIconCountPrfx = "cm_charaController_beforeIconCount";

// The link lists may be shorter than the list of sprites, which alone bounds the index.
bool hasLink(const std::vector<std::string>& links, std::size_t index) {
    return index < links.size() && !links[index].empty();
}

}  // namespace

void cm_charaController::init(Ref<Object> labelHolder, Ref<field_howGetMoney> label,
                              std::vector<Ref<Object>> route) {
    fieldGetMoneyWrap = labelHolder;
    fieldGetMoney = label;
    movePositions = std::move(route);
}

Vec2 cm_charaController::firstLoadPos() {
    return Camera::main()->viewportToWorld({1.1F, 0.8F});
}

void cm_charaController::startMoveChara() {
    chara->object().setPosition(firstLoadPos());
    chara->object().setActive(true);
    // The route must hold at least one point, since at() throws on an empty one, so init has to
    // come before the picture arrives.
    chara->startMove(movePositions.at(0)->position());
    for (std::size_t i = 1; i < movePositions.size(); ++i) {
        chara->addNextPosition(movePositions[i]->position());
    }
}

void cm_charaController::destroyObj() {
    chara->finishMoveEvent.remove(this);
    tapSequence_.stop();
    chara->destroyChara();
    object().destroy();
}

void cm_charaController::onCreate() {
    chara->finishMoveEvent.add(this, &cm_charaController::charaMoveFinish);
}

void cm_charaController::onPause(bool paused) {
    // Coming back to the game after a tap ends the visit without waiting for the rest of
    // visitStore.
    if (!paused && tapSequence_) destroyObj();
}

void cm_charaController::onTap() {
    chara->stopMove();
    // A second tap would pay again.
    col->setEnabled(false);
    give(gameManager::instance->PresentGetMoney(), chara->object());
    tapSequence_ = run(visitStore());
}

Routine cm_charaController::arrive() {
    col->setEnabled(false);
    auto record = assetLoader::instance->load<bunneyInfo>(
        "bunney", "bunneyInfo", [this](auto loaded) { info = std::move(loaded); });
    co_await record;
    // Covers being offline too: the callback is not called then and info stays empty.
    if (!info || info->sprites.empty()) co_return;
    chooseNextApp();

    auto picture = assetLoader::instance->load<Sprite>(
        "bunney", "bunney", [this](SpriteRef loaded) { picture_ = std::move(loaded); });
    co_await picture;
    if (!picture_) co_return;
    chara->init(picture_, info->sprites[targetIconCount]);
    startMoveChara();
    col->setEnabled(true);
}

void cm_charaController::chooseNextApp() {
    const int last = keyValueStore().getInt(beforeIconCountPrfx, -1);
    // With three sprites the visits show 0, 1, 2 and then 0 again. Nothing stored reads as -1 and
    // gives 0, as does a stored index at or past the end of a list that has become shorter.
    const bool hasNext = last >= 0 && std::size_t(last) + 1 < info->sprites.size();
    targetIconCount = hasNext ? std::size_t(last) + 1 : 0;
    // Stored before the picture is loaded, so a failed download still uses up this app's turn.
    keyValueStore().setInt(beforeIconCountPrfx, int(targetIconCount));
}

Routine cm_charaController::visitStore() {
    co_await seconds(1);
    if (hasLink(info->urls_iOS, targetIconCount) && hasLink(info->urls_Android, targetIconCount)) {
        app().openUrl(info->urls_Android[targetIconCount]);
        co_await seconds(1);
    }
    destroyObj();
}

}  // namespace poyorin
