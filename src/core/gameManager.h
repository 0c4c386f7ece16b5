#pragma once

#include "VornelliLangManager/SystemLanguage.h"
#include "core/Game.h"
#include "core/data/downloads.h"
#include "core/enums.h"

namespace poyorin {

class animateMenuPanels;
class field_howGetMoney;
class field_setFood;
class hasMoney;
class hyoukaApp;
class shareManager;
class sherePopUp;
class storyPanel;

/// What a designer tunes about flyers, rewards and promotions. Times are in seconds.
struct GameSettings {
    /// The cool-down after a free flyer.
    int freeFlyerNextWaitTime = 0;
    /// How long a free flyer and a ticket flyer last.
    int freeFlyerAutoClickTime = 0;
    int buyFlyerAutoClickTime = 0;
    /// Between two automatic calls while a flyer runs.
    float autoClickCharaAddSpeed = 0;
    /// What each rank of wallpaper adds to a flyer.
    int roomAddFlyerTime = 0;
    int presentGetMoney = 0;
    int omochiGetMoney = 0;
    int omochiNextShowTime = 0;
    int charaSharePrice = 0;
    std::string appStoreUrl;
    std::string androidStoreUrl;
    std::string presentTemplateName;
    std::string bunneyTemplateName;
    /// A file name, which becomes a path when the game manager is created.
    std::string socialShareImgName;
    /// The share settings in use; a download replaces them.
    socialInfo socialInfoMation;
};

void from_json(const Json& json, GameSettings& settings);

/// The hub of the field scene: the game-wide events, the coins on show, game time, the time away,
/// the flyers' count-downs and the promotions.
class gameManager : public Component, public GameSettings {
public:
    static inline Ref<gameManager> instance;

    static constexpr int sharaServiceSecondStoryID = 1;
    /// Starts a count-down from its full duration.
    static constexpr int fullDuration = -1;

    /// Something was unlocked (true), or the player has seen it (false).
    using NewEvent = Event<contentsType, int, bool>;
    /// A goal was reached; with its row.
    using LevelStateEvent = Event<levelDataGoal, int>;
    /// A level was completed; with its closing row.
    using LevelUpEvent = Event<levelUpState, int>;
    using StopTimeEvent = Event<bool>;
    /// With a count or an id.
    using TutorialEvent = Event<tutorialType, int>;

    NewEvent newEvent;
    LevelStateEvent levelStateEvent;
    LevelUpEvent levelUpEvent;
    StopTimeEvent stopTimeEvent;
    TutorialEvent tutorialEvent;
    /// Once a frame, also while game time is stopped.
    Event<> myUpdate;

    /// The coins that the player sees and can spend. The save also counts those in the coin box.
    int money = 0;
    /// From the last pause to the latest open; negative when the clock was set back.
    int closeToOpenSeconds = 0;
    bool isStopTime = false;
    /// A control is in use, so the camera keeps still.
    bool isShowUI = false;

    std::vector<Vec2> presentPos;
    std::vector<Ref<Object>> bunneyMoveRoot;
    /// The label that presents and the walker move over the field; the holder is in the world.
    Ref<Object> fieldGetMoneyWrap;
    Ref<field_howGetMoney> fieldGetMoney;
    /// The label beside the coin counter.
    Ref<field_howGetMoney> howGetMoney;
    Ref<hasMoney> moneyUI;
    Template loaderTemplate;
    Ref<Object> flyerBtn;
    Ref<poyorin::storyPanel> storyPanel;
    Ref<poyorin::animateMenuPanels> animateMenuPanels;
    Ref<field_setFood> foodManager;

    /// The promotions' side button and balloon.
    Ref<Button> shereEventBtn;
    Ref<Text> shereEventTxt;
    Ref<poyorin::sherePopUp> sherePopUp;
    Ref<Object> shareWrap;
    Ref<poyorin::hyoukaApp> hyoukaApp;

    static void settingFps();
    /// As "mm:ss", or as "h:mm:ss" from an hour on; every count-down is shown so.
    static std::string secondToTimeFormat(int seconds);

    int MaxFreeFlayerTime() const { return freeFlyerNextWaitTime; }
    int StartFreeAddCharaTime() const { return freeFlyerAutoClickTime; }
    int StartBuyAddCharaTime() const { return buyFlyerAutoClickTime; }
    float AutoClickCharaAddSpeed() const { return autoClickCharaAddSpeed; }
    int RoomAddFlyerTime() const { return roomAddFlyerTime; }
    int PresentGetMoney() const { return presentGetMoney; }
    int OmochiGetMoney() const { return omochiGetMoney; }
    int OmochiNextShowTime() const { return omochiNextShowTime; }
    int CharaSharePrice() const { return charaSharePrice; }
    Ref<field_setFood> FoodManager() const { return foodManager; }
    const std::string& InfomationUrl() const { return socialInfoMation.infoUrl; }

    /// Pays or, when negative, charges. `onlyShowMoney` is for coins that the save has already.
    void addAndShowMoney(int amount, bool onlyShowMoney);
    /// The same at once, with no label and no sound.
    void addAndShowMoneyLoad(int amount);

    void stopTime(bool stopped);
    /// Tells the tutorial of a step, for as long as it runs.
    void tutorial(tutorialType type, int count);
    void showStory(int id);

    /// Starts the wait for the next free flyer.
    void flyerCountDown(int maxCount);
    /// Starts a flyer, in place of the one that runs.
    void addCharaCountDown(flyerType type, int maxCount);

    /// Its default text follows the language, and the server's share settings once they came.
    shareManager& shareManger();
    std::string GetDefaultShareTxt(Vornelli::lang::SystemLanguage language) const;
    /// Shares the game or opens its review page; `callBack` may be empty, and runs on success.
    void socialShareChoser(Action callBack);
    void hyoukaChoser(Action callBack);
    /// Offers coins for a share or a review.
    void shareSpecialPopUp();
    void hyoukaSpecialPopUp();
    /// Shows the side button when that offer is still open.
    void shareSpecialBtn();
    void hyoukaSpecialPopUpBtn();
    /// Shows whichever offer is still open, in the current language.
    void refreshShareEventBtn();
    void hideAllShareBtn();
    void uCanWatchSecondStoryBtn_neverShow();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override { myUpdate(); }
    void onPause(bool paused) override;

    void load();
    void savePause();
    void resumeFlyer();
    void lockFlyerButton();
    void startTutorial();
    void showPresent();
    void showBunney();
    Routine downloadShareSettings();
    /// Counts the flyer towards the level, once, if it has had its time.
    void reportFlyerIfRunOut();

    void setUpAndShowShareEventBtn(Action action, const std::string& text);
    /// `onShared` and `completion` run only on success.
    void shareGame(Action onShared);
    void hyoukaAppSetAndShow(Action completion);
    void payPromotion(bool& isPaid, const std::string& thanks);

    Routine flayerTimeCorutine;
    Routine addCharaCorutine;
    flyerType runningFlyer_ = flyerType::free;
    bool isFlyerUnreported_ = false;
    Ref<shareManager> shareMangerInstance;
    /// The share settings in use are the server's, not those that ship with the scene.
    bool hasServerShareSettings = false;
};

}  // namespace poyorin
