#include "field/toys/field_itemPosition.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "core/sound/soundManager.h"
#include "core/util/Saturating.h"
#include "field/coins/field_itemPosCoinBox.h"
#include "field/fieldSean.h"
#include "field/toys/field_item.h"
#include "field/toys/field_itemManager.h"
#include "ui/comments/commentManager.h"
#include "ui/dialog/yesNobox.h"

namespace poyorin {
namespace {

/// The first character comes so often that it makes way for any other.
bool givesWay(const fieldPos& slot, int kind) {
    return kind > 0 && slot.hasChara() && slot.chara->CharaID() == 0;
}

}  // namespace

void field_itemPosition::onCreate() {
    ActivityPos::onCreate();
    standAt(object(), object().position());
    hideEnablePosition();
}

int field_itemPosition::itemID() const {
    return itemScript ? itemScript->itemID : -1;
}

void field_itemPosition::setItem(int id) {
    itemScript = instantiate(itemPosManager->item, &object()).get<field_item>();
    itemScript->setItemID(id);
    dataManager::instance->saveObj.hasItemPos[positionID] = id;
    fieldSean::instance->setPositionToChara(id);
}

void field_itemPosition::disableItem(int id) {
    if (itemScript && itemID() != id) logError("field_itemPosition disableItem itemIDが違うよ");
    commentManager::instance->showEvent(commentEvent::removeItem, contentsType::item, 0);
    resetItemAndAllChara();
}

void field_itemPosition::resetItemAndAllChara() {
    cancelActivity();
    sendHome(*this);
    sendHome(*waitingScript);
    if (itemScript) {
        saveData& saved = dataManager::instance->saveObj;
        saved.hasItemPos.erase(positionID);
        fieldSean::instance->removePositionToChara(itemID());
        saved.itemSituation[itemID()] = itemSituation::DISABLE;
        itemScript->object().destroy();
        itemScript = nullptr;
    }
    coinBoxBalloon->clickGoCoinAnime();
}

void field_itemPosition::showMarks(bool isAllowed, bool isForbidden) {
    userAction = isAllowed;
    cantSetPos = isForbidden;
    enablePos->setActive(isAllowed || isForbidden);
    enablePosArrow->setActive(isAllowed);
    cantSetCross->setActive(isForbidden);
}

void field_itemPosition::onTap() {
    if (cantSetPos && itemPosManager->itemID() >= 0) explainWrongSide();
    if (userAction) placeChosenToy();
}

void field_itemPosition::explainWrongSide() const {
    namespace lines = poyorinLangs::ITEM_POSITION;
    const ToyRow& toy = dataManager::instance->itemState->row(itemPosManager->itemID());
    const auto& reason =
        toy.inOrOut == ToyRow::indoor ? lines::CANT_SET_OUT_SIDE : lines::CANT_SET_IN_SIDE;
    yesNobox::instance->tell(reason.load());
}

void field_itemPosition::placeChosenToy() {
    const int id = itemPosManager->itemID();
    soundManager::instance->PlaySe("set_item", soundManger_clipState::SE);
    resetItemAndAllChara();
    setItem(id);
    if (!dataManager::instance->saveObj.hasTutorial) {
        commentManager::instance->showEvent(commentEvent::setItem, contentsType::item, id);
    }
    gameManager::instance->tutorial(tutorialType::setItem, id);
    itemPosManager->hideCanDoSetItemPos();
}

bool field_itemPosition::canDoSetChara(int kind) const {
    return itemScript && std::ranges::count(itemScript->PlayCharaID(), kind) > 0;
}

bool field_itemPosition::notHasChara(int kind) {
    if (!itemScript) return false;
    if (givesWay(*this, kind)) {
        cancelActivity();
        endPlay();
    }
    return !hasChara();
}

bool field_itemPosition::notHasCharaWaiting(int kind) {
    if (!itemScript) return false;
    if (givesWay(*waitingScript, kind)) sendHome(*waitingScript);
    return !waitingScript->hasChara();
}

bool field_itemPosition::setAndStartMoveChara(poyorin::chara& guest, const Route& route) {
    sendTo(*this, guest, route);
    return hasChara();
}

bool field_itemPosition::setAndStartMoveCharaWaiting(poyorin::chara& guest, const Route& route) {
    sendTo(*waitingScript, guest, route);
    return waitingScript->hasChara();
}

void field_itemPosition::sendTo(fieldPos& slot, poyorin::chara& guest, Route route) const {
    if (slot.hasChara()) return;
    slot.expect(guest);
    route.insert(route.end(), itemTransit.begin(), itemTransit.end());
    route.push_back(slot.object().position());
    guest.walk(route);
}

void field_itemPosition::sendHome(fieldPos& slot) const {
    if (!slot.hasChara()) return;
    itemPosManager->goFinishPosition(*slot.chara, positionID, slot.isMoveFinish);
    slot.init();
}

void field_itemPosition::onArrival() {
    chara->object().setActive(false);
    itemScript->startAnime(chara->CharaID());
    beginActivity(play());
}

Routine field_itemPosition::play() {
    const int ticks = int(std::ceil(fieldSean::instance->PlayTime())) + 1;
    for (int tick = 0; tick < ticks; ++tick) co_await seconds(1);
    endPlay();
    beginActivity(callNext());
}

void field_itemPosition::endPlay() {
    if (isMoveFinish) {
        itemScript->stopAnime();
        standAt(chara->object(), startMove);
        showPrice(itemScript->Money());
    }
    sendHome(*this);
}

Routine field_itemPosition::callNext() {
    if (!waitingScript->hasChara()) co_return;
    // Handed over before the wait, so that no two slots ever hold the same character.
    takeOverFrom(*waitingScript);
    if (chara->isWalking()) {
        chara->addNextPosition(object().position());
        co_return;
    }
    co_await seconds(playWaitResume);
    startMoveChara(*chara, object().position());
}

void field_itemPosition::showPrice(int price) {
    if (price > 0) coinBoxBalloon->showPrice(price);
}

void field_itemPosition::beforeHasLoadCharaPriceCount(int count) {
    if (itemScript) showPrice(saturated(std::int64_t(count) * itemScript->Money()));
}

int field_itemPosition::destroyChara(int max) {
    if (max <= 0 || !hasChara()) return 0;
    cancelActivity();
    settle(*this);
    itemScript->stopAnime();
    if (!waitingScript->hasChara()) return 1;
    if (max > 1) {
        settle(*waitingScript);
        return 2;
    }
    poyorin::chara& next = takeOverFrom(*waitingScript);
    if (next.isWalking()) {
        next.clearNextLastAndAddPosition(object().position());
    } else {
        startMoveChara(next, object().position());
    }
    return 1;
}

void field_itemPosition::settle(fieldPos& slot) {
    slot.chara->destroyChara();
    slot.init();
    showPrice(itemScript->Money());
}

}  // namespace poyorin
