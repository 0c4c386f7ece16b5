/*
 * Sells a toy and afterwards moves it in and out of the field with the same button.
 * `createContents` adds the indoor or outdoor mark and the characters who play with the toy to the
 * shared offer. A tap on an owned toy toggles it and closes; a purchase leaves the pop-up open, so
 * that the next tap can place the toy.
 */
#include "ui/popups/createItemPopUp.h"

#include "core/data/dataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/characters/Portrait.h"
#include "ui/dialog/yesNobox.h"

namespace poyorin {
namespace {

namespace label = poyorinLangs::POP_UP;
namespace toyText = poyorinLangs::ITEM_POP_UP;

constexpr Color colorInRoom{0.984F, 0.388F, 0, 1};
constexpr Color colorOutRoom{0, 0.658F, 0.984F, 1};
constexpr std::size_t slotsInView = 3;

}  // namespace

createItemPopUp::createItemPopUp()
    : StorePopUp(contentsType::item, {label::BUY, label::SET, label::DELETE}) {}

void createItemPopUp::createContents(int key) {
    StorePopUp::createContents(key);
    inOrOutSideTxt->text = (isOutdoor() ? toyText::OUT_SIDE : toyText::IN_SIDE).load();
    inOrOutSideSprite->color = isOutdoor() ? colorOutRoom : colorInRoom;
    showPlayers(dataManager::instance->itemState->row(key).playCharaID);
}

// Every value other than `indoor` counts as outdoor.
bool createItemPopUp::isOutdoor() const {
    return dataManager::instance->itemState->row(itemID()).inOrOut != ToyRow::indoor;
}

// Fills the slots from the front without gaps: a list of 0, 3, 0, 5 puts characters 0, 3 and 5
// into the first three slots. Characters beyond the last slot are dropped.
void createItemPopUp::showPlayers(const std::vector<int>& playCharaID) {
    std::size_t used = 0;
    for (std::size_t i = 0; i < playCharaID.size() && used < chara.size(); ++i) {
        // Past the first place, a 0 only pads the list.
        if (i == 0 || playCharaID[i] != 0) showPlayer(chara[used++], playCharaID[i]);
    }
    // The slots are reused for each toy, so those left over from a longer list have to be hidden.
    for (std::size_t i = 0; i < chara.size(); ++i) chara[i].wrap->object().setActive(i < used);
    charaRect->setNormalizedPosition({});
    // Three slots fit the view, so scrolling starts with the fourth.
    charaRect->horizontal = used > slotsInView;
}

// A character not met yet shows as the default frame alone, with its portrait hidden.
void createItemPopUp::showPlayer(const CharaIcon& slot, int charaID) const {
    const bool isMet = dataManager::instance->saveObj.hasChara.contains(charaID);
    slot.wrap->sprite = isMet ? iconSprite : charaDefaultSprite;
    slot.chara->object().setActive(isMet);
    if (isMet) slot.chara->sprite = portraitOf(charaID);
}

void createItemPopUp::clickBuyBtn() {
    if (ware().isOwned()) {
        togglePlacing();
        closeAndReport();
    } else if (itemPrice() <= 0 || !ware().isAffordable()) {
        // Nothing is bought here, yet the listeners are told all the same.
        closeAndReport();
    } else if (isOutdoor() && dataManager::instance->saveObj.moveAndZoom == 0) {
        // With `moveAndZoom` at 0 an outdoor toy is bought only once the player has confirmed it.
        yesNobox::instance->ask(toyText::DID_YOU_BUY,
                                [self = Ref<createItemPopUp>(this)] { self->buy(); });
    } else {
        buy();
    }
}

void createItemPopUp::buy() {
    // The toy starts as BUY and not as SET, so the next tap's `togglePlacing` puts it out on the
    // field.
    payAndSet(itemSituation::BUY);
    tapBuyBtn();
}

}  // namespace poyorin
