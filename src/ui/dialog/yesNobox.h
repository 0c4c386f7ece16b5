#pragma once

#include <optional>

#include "core/Game.h"
#include "core/poyorinLangs.h"

namespace poyorin {

/// The one dialog of the field scene: a message, a Yes button and perhaps a No button.
/// Call `setText`, then `setEvent` when the answer matters, then `setActive(true)`.
class yesNobox : public Component {
public:
    static inline Ref<yesNobox> instance;

    Ref<Object> wrap;
    Ref<Text> mainTxt;
    Ref<Text> YbtnTxt;
    Ref<Text> NbtnTxt;
    Ref<Button> Ybtn;
    Ref<Button> NBtn;

    /// Also drops the callbacks. Without `noTxt` there is no No button.
    void setText(const std::string& message, const std::string& yesTxt,
                 const std::optional<std::string>& noTxt = std::nullopt);
    /// Centres a short message and sets a longer one flush left.
    void setText_autoCentering(const std::string& message, const std::string& yesTxt,
                               const std::optional<std::string>& noTxt = std::nullopt);
    /// Either may be empty. The dialog hides after the callback, unless that has shown it anew.
    void setEvent(Action yesBtnCallBack, Action noBtnCallBack = nullptr);
    void setActive(bool isShow);

    /// Shows a message with one button, which only closes it.
    void tell(const std::string& message,
              const std::string& buttonTxt = poyorinLangs::CLOSE.load());
    /// Shows a question whose No only closes it.
    void ask(poyorinLangs::Key question, Action onYes, poyorinLangs::Key yes = poyorinLangs::YES,
             poyorinLangs::Key no = poyorinLangs::NO);

private:
    void onCreate() override;
    void bind(Button& button, Action callback);

    int timesShown_ = 0;
};

}  // namespace poyorin
