/*
 * Moves a visitor through its life: wandering, walking where a slot sends it, and leaving for the
 * pool. `targetPos` drives it all: while it differs from `noTarget`, `takeStep` moves the
 * character each frame unless game time is stopped. `wandering_` holds either the stroll or the
 * pause after a bump, so `stopAutoMove` ends both, and `startMove` calls it before setting its own
 * target.
 */
#include "field/characters/chara.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "engine/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"

namespace poyorin {
namespace {

std::vector<SpriteRef> frames(const std::vector<std::string>& names) {
    return dataManager::instance->loadSprites(contentsType::chara, names);
}

bool isWellOutOfView(Vec2 position) {
    constexpr float margin = 0.25F;
    const Vec2 point = Camera::main()->worldToViewport(position);
    // The view spans 0 to 1 on both axes, so a point at (-0.3, 0.5) is out on the left, while one
    // at (1.2, 0.5) still counts as near.
    return std::min(point.x, point.y) <= -margin || std::max(point.x, point.y) >= 1 + margin;
}

}  // namespace

void chara::onEnable() {
    gameManager::instance->myUpdate.add(this, &chara::takeStep);
}

void chara::onDisable() {
    if (gameManager::instance) gameManager::instance->myUpdate.remove(this);
}

int chara::Money() const {
    return dataManager::instance->charaState->row(charaID).money;
}

const chara_spritsContents& chara::looks() const {
    return dataManager::instance->charaSprite->chara.at(std::size_t(charaID));
}

const std::string& chara::MyID() {
    isFocus = true;
    return myID;
}

// The kind must be set first, since `stopAnime` looks up the idle picture through `charaID`.
void chara::setCharaID(int kind) {
    charaID = kind;
    stopAnime();
    init();
    standAt(object(), object().position());
    for (const auto& mark : object().childrenTagged("new")) mark->destroy();
}

void chara::init() {
    waitingAnime = false;
    isFocus = false;
    hasEaten = false;
    startDestroy = false;
    col->isTrigger = false;
    rigid->isKinematic = false;
    changeSprite("under");
}

void chara::destroyChara() {
    stopMove();
    clearAllNextPosition();
    init();
    // Comes last, so that the object is already reset when it goes back; `onDisable` then ends its
    // steps.
    object().setActive(false);
}

void chara::outOfScreenDestroyChara() {
    startDestroy = true;
    leaving_.stop();
    leaving_ = run(leaveWhenUnseen());
}

Routine chara::leaveWhenUnseen() {
    // Waits before the first look, so a character that is already out of view still stays for two
    // seconds.
    do {
        co_await seconds(2);
    } while (!isWellOutOfView(object().position()));
    destroyChara();
}

// Leaves the waypoints alone, so those added earlier are still walked after `pos`; `walk` replaces
// them.
void chara::startMove(Vec2 pos) {
    object().setActive(true);
    stopAutoMove();
    col->isTrigger = true;
    rigid->isKinematic = true;
    targetPos = pos;
    startAnime(charaMoveState::walk);
}

void chara::walk(const Route& route) {
    startMove(route.at(0));
    // A route A, B, C gives the target A and the waypoints B and C.
    targetPosPool.assign(route.begin() + 1, route.end());
}

// Leaves the waypoints and the kinematic body as they are; callers that need them changed do so
// themselves. As standing still is stored as `noTarget`, a target equal to it would not be walked
// to.
void chara::stopMove() {
    stopAnime();
    col->isTrigger = false;
    targetPos = noTarget;
}

void chara::clearNextLastAndAddPosition(Vec2 pos) {
    if (isWalking() && !targetPosPool.empty()) {
        // On the way to A with B and C to follow, a new point D gives A, B, D.
        targetPosPool.back() = pos;
    } else {
        targetPos = pos;
        clearAllNextPosition();
    }
}

void chara::takeStep() {
    if (!isWalking() || gameManager::instance->isStopTime) return;
    // Only a point with another behind it is passed here. The last target stays set until
    // something calls `stopMove`, as a slot does on arrival.
    if (!targetPosPool.empty() && distance(object().position(), targetPos) <= reach) {
        targetPos = targetPosPool.front();
        targetPosPool.pop_front();
    }
    stepTowards(object(), targetPos, walkSpeed);
}

void chara::autoMove() {
    stopMove();
    waitingAnime = true;
    isFocus = false;
    // The body must be solid again after a walk, so that bumps push it and reach `onCollision`.
    rigid->isKinematic = false;
    stopAutoMove();
    wandering_ = run(wander());
}

Routine chara::wander() {
    static constexpr std::array autoLoopStopTime{1.0, 1.5, 2.0, 2.5, 3.0, 4.0};
    constexpr float range = 5;
    for (;;) {
        startAnime(charaMoveState::walk);
        // The offset mostly sets the direction: a stroll of 2 seconds at 1.2 units a second covers
        // 2.4 units, often less than the way to the target.
        const Vec2 offset{rng().range(-range, range), rng().range(-range, range)};
        targetPos = object().position() + offset;
        const double stroll = rng().pick(autoLoopStopTime);
        co_await seconds(stroll);

        stopMove();
        const float rest = rng().range(3.0F, 8.0F);
        co_await seconds(rest);
    }
}

void chara::onCollision(Object& /*other*/) {
    if (!waitingAnime || isFocus) return;
    // Further bumps are ignored until `autoMove` sets this again, so they cannot restart the
    // pause.
    waitingAnime = false;
    stopAutoMove();
    stopMove();
    wandering_ = run(after(rng().range(1.0F, 2.0F), [this] {
        // A slot may have claimed the character during the pause.
        if (!isFocus) autoMove();
    }));
}

void chara::startAnime(charaMoveState state) {
    const chara_spritsContents& look = looks();
    switch (state) {
        case charaMoveState::idle: return stopAnime();
        case charaMoveState::walk:
            return _startAnime(frames(look.walkImgName), look.walkAnimeSpeed, 0, 0);
        case charaMoveState::eat:
            return _startAnime(frames(look.eatImgName), look.eatAnimeSpeed,
                               look.eatMaxIntervalCount, look.eatInterval);
        case charaMoveState::play: return;  // The toy's frames show the player.
    }
}

void chara::stopAnime() {
    _stopAnime(dataManager::instance->loadSprite(contentsType::chara, looks().idleImgName));
}

void chara::changeSprite(std::string_view sortingLayer) {
    render->setSortingLayer(sortingLayer);
}

void chara::setLayer(int sortingOrder) {
    render->sortingOrder = sortingOrder;
}

int chara::getLayer() const {
    return render->sortingOrder;
}

}  // namespace poyorin
