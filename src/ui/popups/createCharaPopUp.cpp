/*
 * Shows a character with a toy it plays with, and pays coins once for sharing its comic.
 * `createContents` fills the pop-up and shows the share button only while the reward is open. A
 * tap picks picture and caption by the character's comic number and starts the share; the result
 * comes back later through `callBack`, which pays and closes the offer. The saved `endShareChara`
 * map ties these steps together.
 */
#include "ui/popups/createCharaPopUp.h"

#include "VornelliLangManager/VornelliLangManager.h"
#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "core/sound/soundManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "social/shareManager.h"
#include "ui/characters/Portrait.h"
#include "ui/comments/commentManager.h"
#include "ui/dialog/yesNobox.h"
#include "ui/popups/popUp.h"
#include "ui/store/Ware.h"

namespace poyorin {
namespace {

bool isJapanese() {
    using namespace Vornelli::lang;
    return VornelliLangManager::language() == SystemLanguage::Japanese;
}

// The map holds three states: no entry means there is nothing to offer yet, false means the reward
// is open, and true means it was paid.
bool isShareOffered(int charaID) {
    const auto& paid = dataManager::instance->saveObj.endShareChara;
    return paid.contains(charaID) && !paid.at(charaID);
}

/// The caption of a comic in a language that the shipped captions do not serve.
std::string captionLine(int comic) {
    const auto& captions = poyorinLangs::SHARE::CHARA_CAPTIONS;
    return hasIndex(captions, comic) ? captions[std::size_t(comic)].load() : "";
}

}  // namespace

void createCharaPopUp::onCreate() {
    popUpContents::onCreate();
    shareBtn->onClick.add(this, &createCharaPopUp::clickShareBtn);
}

void createCharaPopUp::createContents(int key) {
    charaKey = key;
    const CharaRow& row = dataManager::instance->charaState->row(key);
    describe(row.name, row.disc, portraitOf(row.sprite));
    popUp->init(object(), false);
    showFavouriteToy();
    showShareOffer();
}

void createCharaPopUp::showFavouriteToy() const {
    for (const ToyRow& row : dataManager::instance->itemState->param) {
        // The first toy in table order that lists the character wins; later ones are not looked
        // at.
        if (std::ranges::count(row.playCharaID, charaKey) == 0) continue;
        // The row's `sprite` number doubles as the toy's id.
        const Ware toy{contentsType::item, row.sprite};
        toySprite->sprite = toy.icon();
        toyTxt->text = toy.name();
        return;
    }
}

void createCharaPopUp::showShareOffer() {
    shareBtn->object().setActive(isShareOffered(charaKey));
    const int reward = gameManager::instance->CharaSharePrice();
    shareBtnTxt->text = isJapanese() ? fmt::format("漫画シェアで{}コイン", withThousands(reward))
                                     : poyorinLangs::SHARE::COIN.load();
}

void createCharaPopUp::clickShareBtn() {
    const dataManager& data = *dataManager::instance;
    // A character without an entry in `mangaIndex` has no comic to share, so the tap does nothing.
    if (!hasIndex(data.saveObj.mangaIndex, charaKey)) return;
    const int comic = data.saveObj.mangaIndex[std::size_t(charaKey)];
    // The comic's number, not the character's, names the picture: comic 4 gives
    // `chara/share_4.png`, and the caption is looked up with the same 4.
    const auto image = fmt::format("{}/chara/share_{}.png", app().facts().streamingFolder, comic);
    // A shipped caption names the game and its page itself; a caption line leaves that to the
    // default text.
    const bool hasCaption = isJapanese() && hasIndex(data.shareCharaTxt, comic);
    // Japanese takes the shipped caption, or an empty one where the list is too short; other
    // languages take the caption line.
    const std::string caption = hasCaption     ? data.shareCharaTxt[std::size_t(comic)]
                                : isJapanese() ? ""
                                               : captionLine(comic);

    // The key is copied because `charaKey` may have moved on to another character by the time the
    // result arrives, and the reference is tested because the pop-up itself may be gone.
    const auto onResult = [self = Ref<createCharaPopUp>(this),
                           shared = charaKey](const social::Result& result) {
        if (self && result.IsSucceeded()) self->callBack(shared);
    };
    shareManager& sharing = gameManager::instance->shareManger();
    sharing.setDifferentContents(shareManager::shareType::FACEBOOK, "", image);
    sharing.share(caption, image, onResult, !hasCaption);
}

void createCharaPopUp::callBack(int sharedChara) {
    // Two shares can be under way before either result is in. The first one sets the entry to
    // true, so the second stops here and is not paid.
    if (!isShareOffered(sharedChara)) return;
    yesNobox::instance->tell(poyorinLangs::SHARE::COIN_THX.load());
    gameManager::instance->addAndShowMoney(gameManager::instance->CharaSharePrice(), false);
    dataManager::instance->saveObj.endShareChara[sharedChara] = true;
    // Comes after the entry is set, so that the button disappears. It looks at the character on
    // show now, which need not be the one that was paid for.
    showShareOffer();
    commentManager::instance->showEvent(commentEvent::thanksShare, contentsType::empty, 0);
    soundManager::instance->PlaySe("get_present", soundManger_clipState::SE);
}

}  // namespace poyorin
