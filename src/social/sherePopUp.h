#pragma once

#include <optional>

#include "core/Game.h"

namespace poyorin {

/// The balloon that offers coins for a share or a review.
class sherePopUp : public Component {
public:
    Ref<Button> closeBtn;
    Ref<Button> shareBtn;
    Ref<Text> shareTxtRender;
    Ref<Text> balloonTxtRender;

    /// The button leaves the balloon open, and reads "Close" without a label. Callbacks may be
    /// empty.
    void setUpAndShow(const std::string& balloonTxt, const std::optional<std::string>& shareBtnTxt,
                      const Action& btnCallBack, const Action& closeCallBack);
    void hide();

private:
    void removeListeners();
};

}  // namespace poyorin
