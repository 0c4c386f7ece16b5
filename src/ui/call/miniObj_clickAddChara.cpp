/*
 * Shows the called character walking: the frames are loaded when the id changes, the image is
 * widened to suit them, and a routine flips through them until other frames take over.
 */
#include "ui/call/miniObj_clickAddChara.h"

#include "core/data/dataManager.h"
#include "engine/graphics/Animator.h"
#include "ui/call/flipThrough.h"

namespace poyorin {
namespace {

constexpr double waitTime = 0.3;

}  // namespace

void miniObj_clickAddChara::onCreate() {
    defaultSpriteSize = render->object().frame.size;
    defaultSpriteBoundsX = render->sprite->size().x;
}

void miniObj_clickAddChara::setCharaID(int charaID, bool isNew) {
    newObj->setActive(isNew);
    if (cacheObj.charaID != charaID) loadFrames(charaID);
    if (cacheObj.sprite.empty()) return;

    // A sprite 60 wide after a first one of 40 gives 1.5, so the width grows and the height stays.
    const float widening = cacheObj.sprite.front()->size().x / defaultSpriteBoundsX;
    render->object().sized(defaultSpriteSize.x * widening, defaultSpriteSize.y);
    anim->setTrigger("showAnime");
    // Two running walks would both write to the one image.
    walk_.stop();
    walk_ = run(flipThrough(render, cacheObj.sprite, waitTime));
}

void miniObj_clickAddChara::loadFrames(int charaID) {
    const dataManager& data = *dataManager::instance;
    const auto& names = data.charaSprite->chara.at(std::size_t(charaID)).walkImgName;
    cacheObj = {charaID, data.loadSprites(contentsType::chara, names)};
    std::erase(cacheObj.sprite, nullptr);
}

}  // namespace poyorin
