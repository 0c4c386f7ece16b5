#pragma once

#include "core/poyorinLangs.h"
#include "ui/menu/menuPanel.h"

namespace poyorin {

class clickAddChara;
class flyerAnime;

/// Reports each opening of the flyer panel, and each frame while it is open.
class flyerPanelInner : public PanelInner {
public:
    Event<> myUpdate;

private:
    void onUpdate() override { myUpdate(); }
};

/// Starts the two kinds of flyer: one for a video, with a cool-down after it, and one for a ticket.
class flyerPanel : public menuPanel {
public:
    /// In the key-value store once the player has agreed to use a ticket.
    static constexpr const char* buyFriyerFirstPrfx = "flyerPanel_first_buy_flyer";

    Ref<clickAddChara> clickAddCharaBtn;
    Ref<Button> freeBtn;
    Ref<Object> freeBtnNowLoading;
    Ref<Button> buyBtn;
    Ref<Text> buyBtnTxt;
    Ref<Object> buyBtnNowLoading;
    /// What that button says once the tickets are used up.
    poyorinLangs::Key noTicketsLine{};
    /// The cool-down.
    Ref<Text> timeTxt;
    Ref<Object> countDownGameObj;
    Ref<flyerPanelInner> inner;
    Ref<poyorin::flyerAnime> flyerAnime;

    void freeBtnClick();
    void buyBtnClick();
    void freeShowVideo();
    void buyClickStartCountDown();
    void startCountDown(flyerType kind);

    void countDownObjEnable(bool isEnable);
    void nowLoadingSetActiveFreeBtn(bool isShow);
    void nowLoadingSetActiveBuyBtn(bool isShow);
    void showBuyTxt();

private:
    void onCreate() override;
    void onStart() override;
    void innerOnEnable();
    void innerUpdate();
    /// Keeps the free button from taking taps until a video is loaded.
    void checkForVideo();
    Routine waitForVideo();

    bool isFlyerUnderWay() const;
    /// Runs `start`, after a warning when the flyer would do little good.
    void startIfWanted(void (flyerPanel::*start)());
    Routine startFreeFlyerShortly();
    void launch(flyerType kind);

    int currentFlyerTime = 0;
    bool countDownObjActive = false;
    Routine videoCheck_;
    Routine freeFlyerStart_;
};

}  // namespace poyorin
