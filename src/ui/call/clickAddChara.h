#pragma once

#include "core/enums.h"
#include "engine/graphics/Sprite.h"
#include "ui/call/healthBar.h"

namespace poyorin {

class miniObj_clickAddChara;

/// The call button. Taps fill its bar, and the tap after that calls a character. While a flyer
/// runs, it taps itself.
class clickAddChara : public healthBar {
public:
    Ref<Object> progressBarParent;
    Ref<miniObj_clickAddChara> miniObj;
    Ref<Button> addCharaBtn;
    Ref<Image> addCharaBtnRender;
    /// The menu's button for the flyer panel.
    Ref<Button> flyerBtn;

    // The look during a flyer.
    std::vector<SpriteRef> freeAutoClcikSprite;
    std::vector<SpriteRef> buyAutoClcikSprite;
    float btnAnimateTime = 0;
    Ref<Text> reaCharaUpTxt;
    Ref<Text> timeTxt;
    /// What the button says while `timeTxt` does not stand in its place.
    Ref<Text> callTxt;

    /// A flyer is tapping.
    bool isStartAutoSpown = false;

    /// One tap.
    void add();
    /// Starts a flyer.
    void startCountDown(flyerType type);
    /// Takes on the look and the tapping of a flyer whose count-down runs.
    void showCountDownObj(flyerType type);
    void endSetAddCharaContObj();

private:
    void onCreate() override;
    void callCharacter();
    void showFlyerTexts(bool isShown);
    int flyerTimeLeft() const;
    Routine tapAutomatically();
    Routine followFullField();

    int clickCount = 0;
    SpriteRef defaultSprite;
    Vec2 rectDefaultSize;
    Color restingTint_;
    int currentAddCharaTime = 0;
    flyerType flyer_ = flyerType::free;
    Routine ringing_;
    Routine fullField_;
};

}  // namespace poyorin
