#pragma once

#include "core/Game.h"

namespace poyorin {

/// The frame that shows one detail pop-up at a time. Its object is hidden while none is open.
class popUp : public Component {
public:
    /// Where the content is shown, and where it rests meanwhile.
    Ref<Object> inner;
    Ref<Object> pool;
    Ref<Button> btn;
    /// The line that tells the player's coins.
    Ref<Object> hasMoneyWrap;
    Ref<Text> hasMoneyTxt;

    /// Takes a content object into the frame; `show` comes next.
    void init(Object& shown, bool showHasMoney);
    void showMoney();
    void show() { object().setActive(true); }
    /// Hides the frame and returns its content to the pool.
    void hidePopUp();
    /// For the end of a closing animation.
    void endAnime() { hidePopUp(); }

private:
    void onCreate() override;

    Ref<Object> contents;
};

}  // namespace poyorin
