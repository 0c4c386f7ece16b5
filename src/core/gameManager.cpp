/*
 * Runs the field scene's start, pause and return, and moves coins between the save and the
 * counter. Creation claims the single instance and calls load, which turns the saved closing time
 * into seconds away; the cool-down and the present draw on that number. onStart then sets up the
 * tutorial and the promotions. A pause stamps the closing time, and the return goes through load
 * again. The save is reached through dataManager::instance, which has to exist before this
 * component is created.
 */
#include "core/gameManager.h"

#include "VornelliLangManager/VornelliLangManager.h"
#include "VornelliMediationCore/VornelliMediation.h"
#include "ads/walker/cm_charaController.h"
#include "core/assetLoader.h"
#include "core/data/dataManager.h"
#include "core/save/TimeStamp.h"
#include "core/sound/soundManager.h"
#include "core/util/Saturating.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "field/fieldSean.h"
#include "field/figures/field_present.h"
#include "field/labels/field_howGetMoney.h"
#include "social/analytics/Analytics.h"
#include "ui/comments/commentManager.h"
#include "ui/dialog/announce.h"
#include "ui/hud/hasMoney.h"
#include "ui/menu/animateMenuPanels.h"
#include "ui/story/storyPanel.h"

namespace poyorin {
namespace {

using Vornelli::lang::SystemLanguage;
using Vornelli::lang::VornelliLangManager;

constexpr float dragThreshold = 15;
constexpr int secondsPerPresent = 3750;
constexpr int visitsPerBunney = 7;
constexpr double bunneyDelay = 20;
constexpr double flyerButtonDelay = 2.5;

constexpr const char* thanksForUpdating =
    "更新ありがとうございます！\n"
    "詳細は左上「i」ボタン->「お問い合わせ」よりWebにてご確認いただけます。";

saveData& progress() {
    return dataManager::instance->saveObj;
}

Template otherTemplate(const std::string& name) {
    return dataManager::loadTemplate(contentsType::empty, name);
}

/// Returns what the save had room for, as the counter must not offer more than the save holds.
int addToSave(int coins) {
    const int before = progress().money;
    addSaturating(progress().money, coins);
    return progress().money - before;
}

void reportSpending(int amount) {
    if (amount < 0) Analytics::useVirtualMoney(amount);
}

}  // namespace

void gameManager::settingFps() {
    app().targetFrameRate = 60;
}

std::string gameManager::secondToTimeFormat(int seconds) {
    // Negative input counts as 0. For example, 65 gives 01:05 and 3725 gives 1:02:05, with the
    // hours unpadded.
    const int left = std::max(seconds, 0);
    const int hours = left / 3600, minutes = left / 60 % 60;
    if (hours == 0) return fmt::format("{:02}:{:02}", minutes, left % 60);
    return fmt::format("{}:{:02}:{:02}", hours, minutes, left % 60);
}

void gameManager::addAndShowMoney(int amount, bool onlyShowMoney) {
    // The save changes first, and what it took replaces the amount, so the counter, the label and
    // the report agree with it. Coins that are only to be shown skip this step, or the save would
    // count them twice.
    if (!onlyShowMoney) amount = addToSave(amount);
    addSaturating(money, amount);
    howGetMoney->howGetMoney(amount);
    if (moneyUI) moneyUI->ShowMoney(amount);
    reportSpending(amount);
    if (amount >= 0) soundManager::instance->PlaySe("add_money", soundManger_clipState::SE_PRELOAD);
}

void gameManager::addAndShowMoneyLoad(int amount) {
    amount = addToSave(amount);
    addSaturating(money, amount);
    if (moneyUI) moneyUI->loadMoneyAndAnim(amount);
    reportSpending(amount);
}

void gameManager::stopTime(bool stopped) {
    // The new state is stored before the event goes out, so listeners that read isStopTime see it.
    // Setting the same state again sends nothing.
    if (std::exchange(isStopTime, stopped) != stopped) stopTimeEvent(stopped);
}

void gameManager::tutorial(tutorialType type, int count) {
    if (!progress().hasTutorial) return;
    if (type == tutorialType::finishFirstStory) animateMenuPanels->close(panelName::story);
    tutorialEvent(type, count);
}

void gameManager::showStory(int id) {
    storyPanel->showStory(id);
}

void gameManager::onCreate() {
    if (!claimInstance(instance, *this)) return;
    load();
    Vornelli::Mediation::VornelliMediation::Initialize();
    money = progress().money;
    if (moneyUI) moneyUI->loadMoney(money);
    if (shereEventBtn) shereEventBtn->object().setActive(false);
    if (flyerBtn && !progress().showFlyerBtn) lockFlyerButton();
    resumeFlyer();
    if (loaderTemplate && !findWithTag(assetLoader::tagName)) instantiate(loaderTemplate);
    // The path is built from the member's own file name, so this may run only once per object; a
    // second run would put the whole path inside another.
    socialShareImgName =
        fmt::format("{}/{}/{}", app().facts().persistentFolder,
                    Vornelli::lang::SystemLanguageEx::getName(VornelliLangManager::language()),
                    socialShareImgName);
    input().dragThreshold = dragThreshold;
}

void gameManager::onStart() {
    startTutorial();
    // The two offers use one button, and sharing has the last word.
    hyoukaSpecialPopUpBtn();
    shareSpecialBtn();
    showPresent();
    showBunney();
    run(downloadShareSettings());
}

void gameManager::onPause(bool paused) {
    paused ? savePause() : load();
}

void gameManager::load() {
    systemData& clocks = dataManager::instance->systemSaveObj;
    // load runs at creation and after a pause. Taking the time out of the record means that a
    // closing is counted once, and an empty one stands for no time away, without a warning.
    const std::string closedAt = std::exchange(clocks.closeAppTime, "");
    const std::optional<int> away = secondsSince(closedAt, app().clock().unixMillis());
    if (!away && !closedAt.empty()) logWarning("The closing time in the save cannot be read");
    closeToOpenSeconds = away.value_or(0);

    const int coolDown = std::exchange(clocks.freeFlayerTime, 0);
    // A cool-down of 600 followed by 450 seconds away goes on at 150; after 700 away the result is
    // -100 and no count-down starts. The 64-bit subtraction keeps extreme values from overflowing.
    const int remainder = saturated(std::int64_t(coolDown) - closeToOpenSeconds);
    if (coolDown > 0 && remainder > 0) flyerCountDown(remainder);
    showPresent();
}

void gameManager::savePause() {
    dataManager& data = *dataManager::instance;
    data.systemSaveObj.closeAppTime = toTimeStamp(app().clock().unixMillis());
    // True is stored on a pause and false at the end of downloadShareSettings, so a false found in
    // the save means that the run ended with no pause after that point.
    data.systemSaveObj.isSaveSuccess = true;
    closeToOpenSeconds = 0;
    data.saveSystemData();
    // The game may never come back, and the next start resumes only a flyer that has time left.
    reportFlyerIfRunOut();
}

void gameManager::lockFlyerButton() {
    flyerBtn->setActive(false);
    levelStateEvent.add(this, [this](levelDataGoal, int) {
        // The listener is not removed here once the button is unlocked, so the saved flag is what
        // makes later goals do nothing.
        if (progress().showFlyerBtn) return;
        run(fieldSean::delay(flyerButtonDelay, [this] {
            progress().showFlyerBtn = true;
            flyerBtn->setActive(true);
            commentManager::instance->newEvent(contentsType::level, 0);
        }));
    });
}

void gameManager::startTutorial() {
    if (!progress().hasTutorial || findWithTag("tutorial")) return;
    const Template guide = otherTemplate("tutorial/tutorialManager");
    if (!guide) return;
    Object& wrap = *dataManager::instance->completeObjWrap;
    instantiate(guide, &wrap);
    wrap.setActive(true);
}

void gameManager::showPresent() {
    // This refers to the save itself. With 3000 gathered, 1000 seconds away make 4000, past the
    // 3750 needed; with less, or with no network, the sum stays for a later call.
    int& gathered = progress().presentTime;
    // A clock set back costs the time gathered, but no more than that.
    gathered = std::max(saturated(std::int64_t(gathered) + closeToOpenSeconds), 0);
    if (gathered < secondsPerPresent || !app().isNetworkReachable()) return;
    if (findWithTag("present")) return;
    const Template present = otherTemplate(presentTemplateName);
    if (!present) return;
    // Cleared only once the template is there, so a failed load costs no gathered time. Seconds
    // above the threshold are not carried over.
    gathered = 0;
    instantiate([&](Object& box) {
        present(box);
        box.at(presentPos.at(0)).get<field_present>()->init(fieldGetMoneyWrap, fieldGetMoney);
    });
}

void gameManager::showBunney() {
    if (progress().openCloseApp % visitsPerBunney != 0 || findWithTag("bunney")) return;
    run(after(bunneyDelay, [this] {
        const Template walker = otherTemplate(bunneyTemplateName);
        if (!walker) return;
        auto& controller = *instantiate(walker).get<cm_charaController>();
        controller.init(fieldGetMoneyWrap, fieldGetMoney, bunneyMoveRoot);
    }));
}

Routine gameManager::downloadShareSettings() {
    if (assetLoader::instance) {
        const auto adopt =
            [self = Ref<gameManager>(this)](const std::shared_ptr<const socialInfo>& fetched) {
                // The download can outlast this object, so the callback checks its reference
                // first. A null result leaves the settings of the scene in use.
                if (!self || !fetched) return;
                self->socialInfoMation = *fetched;
                self->hasServerShareSettings = true;
            };
        auto download = assetLoader::instance->load<socialInfo>("socialinfo", "socialInfo", adopt);
        co_await download;
    }
    dataManager& data = *dataManager::instance;
    if (data.isNewVersion() && VornelliLangManager::language() == SystemLanguage::Japanese) {
        run(announce(thanksForUpdating, "OK"));
    }
    data.systemSaveObj.isSaveSuccess = false;
    data.saveSystemData();
}

}  // namespace poyorin
