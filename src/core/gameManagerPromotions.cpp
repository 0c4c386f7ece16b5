// The two promotions: coins for sharing the game, and coins for reviewing it.

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <utility>

#include "VornelliLangManager/VornelliLangManager.h"
#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "core/sound/soundManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "platform/Files.h"
#include "social/NativeMessenger.h"
#include "social/analytics/Analytics.h"
#include "social/hyoukaApp.h"
#include "social/shareManager.h"
#include "social/sherePopUp.h"
#include "ui/comments/commentManager.h"
#include "ui/dialog/yesNobox.h"

namespace poyorin {
namespace {

using Vornelli::lang::SystemLanguage;
namespace SHARE = poyorinLangs::SHARE;

constexpr int promotionCoins = 500;

saveData& save() {
    return dataManager::instance->saveObj;
}

void sayThanks(commentEvent thanks) {
    commentManager::instance->showEvent(thanks, contentsType::empty, 0);
}

/// Other apps cannot read what ships with the game, so they get a copy. The folder of `path` names
/// the language.
void installShareImage(const std::string& path) {
    const std::string language = std::filesystem::path(path).parent_path().filename();
    auto& files = app().service<platform::Files>();
    guarded("Copying the share image", [&] {
        const std::string png =
            files.read(fmt::format("{}/share/{}.png", app().facts().streamingFolder, language));
        if (!files.exists(path) || files.read(path) != png) files.writeAtomically(path, png);
    });
}

/// The server's texts may hold a NUL, which would end them early wherever a text goes on as a C
/// string, as it does to the clipboard and to the typesetter.
std::string withoutNuls(std::string text) {
    std::erase(text, '\0');
    return text;
}

/// Nothing but white space, or marks that show as nothing.
bool isBlank(std::string_view text) {
    constexpr std::string_view blanks[] = {
        " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
        "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
        "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u200b",
        "\u2028", "\u2029", "\u202f", "\u205f", "\u2060", "\u3000", "\ufeff"};
    while (!text.empty()) {
        const auto* blank = std::ranges::find_if(
            blanks, [text](std::string_view each) { return text.starts_with(each); });
        if (blank == std::end(blanks)) return false;
        text.remove_prefix(blank->size());
    }
    return true;
}

}  // namespace

shareManager& gameManager::shareManger() {
    // Worked out anew for every share: the player may have picked another language, and the
    // server's text may have come since the last one.
    std::string text = GetDefaultShareTxt(Vornelli::lang::VornelliLangManager::language());
    if (!shareMangerInstance) {
        shareMangerInstance = shareManager::Create(shareWrap, std::move(text));
    } else {
        shareMangerInstance->changeDefaultTxt(std::move(text));
    }
    return *shareMangerInstance;
}

std::string gameManager::GetDefaultShareTxt(SystemLanguage language) const {
    std::string title = withoutNuls(socialInfoMation.shareTxt);
    switch (language) {
        case SystemLanguage::Korean: title = "포요린의 정원"; break;
        case SystemLanguage::Thai: title = "สวนของโปโยริน"; break;
        case SystemLanguage::ChineseSimplified: title = "波优林的庭园"; break;
        case SystemLanguage::ChineseTraditional: title = "波優林的庭園"; break;
        default: {
            // The server has the say. Without its text, the line that ships with the scene serves
            // every language at once, so the language's own title reads better.
            if (hasServerShareSettings && !isBlank(title)) break;
            const bool isCurrent = language == Vornelli::lang::VornelliLangManager::language();
            if (std::string own = SHARE::TITLE.load(); isCurrent && !own.empty()) title = own;
        }
    }
    return title + "\n" + withoutNuls(socialInfoMation.shareUrl);
}

void gameManager::socialShareChoser(Action callBack) {
    if (save().shareSpecialBtn) {
        shareSpecialPopUp();
        return;
    }
    shareGame([callBack = std::move(callBack)] {
        sayThanks(commentEvent::thanksShare);
        if (callBack) callBack();
    });
}

void gameManager::hyoukaChoser(Action callBack) {
    if (save().hyoukaSpecialBtn) {
        hyoukaSpecialPopUp();
        return;
    }
    hyoukaAppSetAndShow([callBack = std::move(callBack)] {
        if (callBack) callBack();
        Analytics::review("default");
    });
}

void gameManager::shareSpecialPopUp() {
    const auto onShared = [this] {
        save().shareSpecialBtn = false;
        payPromotion(save().shareSpecial, SHARE::COIN_THX.load());
    };
    const auto onClosed = [this] {
        save().shareSpecialBtn = true;
        shareSpecialBtn();
    };
    shereEventBtn->object().setActive(false);
    sherePopUp->setUpAndShow(
        SHARE::COIN.load(), SHARE::COIN_BTN.load(), [this, onShared] { shareGame(onShared); },
        onClosed);
}

void gameManager::hyoukaSpecialPopUp() {
    const auto onVisited = [this] {
        save().hyoukaSpecialBtn = false;
        payPromotion(save().hyoukaSpecial, SHARE::APP_THX.load());
        Analytics::review("500Coin");
    };
    const auto onClosed = [this] {
        save().hyoukaSpecialBtn = true;
        hyoukaSpecialPopUpBtn();
    };
    shereEventBtn->object().setActive(false);
    sherePopUp->setUpAndShow(
        SHARE::APP.load(), SHARE::APP_BTN.load(),
        [this, onVisited] { hyoukaAppSetAndShow(onVisited); }, onClosed);
}

void gameManager::shareSpecialBtn() {
    if (!save().shareSpecialBtn) return;
    setUpAndShowShareEventBtn([this] { shareSpecialPopUp(); }, SHARE::COIN_PROMO.load());
}

void gameManager::hyoukaSpecialPopUpBtn() {
    if (!save().hyoukaSpecialBtn) return;
    setUpAndShowShareEventBtn([this] { hyoukaSpecialPopUp(); }, SHARE::APP_PROMO.load());
}

void gameManager::refreshShareEventBtn() {
    shereEventBtn->object().setActive(false);
    if (sherePopUp->object().isActiveSelf()) return;
    hyoukaSpecialPopUpBtn();
    shareSpecialBtn();
}

void gameManager::hideAllShareBtn() {
    save().shareSpecialBtn = false;
    save().hyoukaSpecialBtn = false;
    shereEventBtn->object().setActive(false);
}

void gameManager::uCanWatchSecondStoryBtn_neverShow() {
    shereEventBtn->object().setActive(false);
    save().showSecondStory = true;
    save().showSecondStoryBtn = false;
}

void gameManager::setUpAndShowShareEventBtn(Action action, const std::string& text) {
    shereEventBtn->onClick.clear();
    shereEventBtn->onClick.add(this, std::move(action));
    shereEventTxt->text = text;
    shereEventBtn->object().setActive(true);
}

void gameManager::shareGame(Action onShared) {
    installShareImage(socialShareImgName);
    const auto onResult = [self = Ref<gameManager>(this),
                           onShared = std::move(onShared)](const social::Result& result) {
        if (!self || !result.IsSucceeded()) return;
        save().endSocialShare = true;
        onShared();
    };
    shareManger().setDifferentContents(shareManager::shareType::FACEBOOK, "", "");
    shareManger().share("", socialShareImgName, onResult, true);
}

void gameManager::hyoukaAppSetAndShow(Action completion) {
    const auto onVisited = [completion = std::move(completion)] {
        sayThanks(commentEvent::thanksHyouka);
        save().endReview = true;
        completion();
    };
    hyoukaApp->show(androidStoreUrl, onVisited, [](auto /*failure*/) {
        NativeMessenger::ShowAlert(poyorinLangs::INTERNET_STATE::NO_CONNECT.load());
    });
}

void gameManager::payPromotion(bool& isPaid, const std::string& thanks) {
    sherePopUp->hide();
    // The balloon may have been closed meanwhile, which left its offer on the side button.
    refreshShareEventBtn();
    if (std::exchange(isPaid, true)) return;
    yesNobox::instance->tell(thanks);
    addAndShowMoney(promotionCoins, false);
    soundManager::instance->PlaySe("get_present", soundManger_clipState::SE);
}

}  // namespace poyorin
