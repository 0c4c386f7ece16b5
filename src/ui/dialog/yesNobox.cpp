/*
 * Fills and shows one dialog that is reused for each message. setText() drops the old callbacks
 * and writes the labels, setEvent() binds new ones, and setActive() shows or hides the whole. A
 * press runs its callback, if there is one, and then hides the dialog unless it was shown again
 * meanwhile.
 */
#include "ui/dialog/yesNobox.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace poyorin {
namespace {

int lengthInUtf16(std::string_view utf8) {
    int units = 0;
    for (const char each : utf8) {
        const auto byte = static_cast<unsigned char>(each);
        // Continuation bytes are skipped and a four-byte character counts as two units, so "あ"
        // gives 1 and a four-byte emoji gives 2.
        if ((byte & 0xc0) != 0x80) units += byte >= 0xf0 ? 2 : 1;
    }
    return units;
}

}  // namespace

void yesNobox::setText(const std::string& message, const std::string& yesTxt,
                       const std::optional<std::string>& noTxt) {
    // This comes before the check for an empty message, so even a refused text leaves no old
    // callbacks behind.
    setEvent(nullptr, nullptr);
    if (message.empty()) return logError("mainTxtが空だよ");
    mainTxt->text = message;
    mainTxt->alignment = anchor::center;
    YbtnTxt->text = yesTxt;
    NbtnTxt->text = noTxt.value_or("");
    NBtn->object().setActive(noTxt.has_value());
}

void yesNobox::setText_autoCentering(const std::string& message, const std::string& yesTxt,
                                     const std::optional<std::string>& noTxt) {
    constexpr int longestCentred = 16;
    setText(message, yesTxt, noTxt);
    mainTxt->alignment = lengthInUtf16(message) <= longestCentred ? anchor::center : anchor::left;
}

void yesNobox::setEvent(Action yesBtnCallBack, Action noBtnCallBack) {
    bind(*Ybtn, std::move(yesBtnCallBack));
    // The No label decides whether its callback is kept, so the labels have to be set first.
    bind(*NBtn, NbtnTxt->text.empty() ? nullptr : std::move(noBtnCallBack));
}

void yesNobox::setActive(bool isShow) {
    if (isShow) ++timesShown_;
    wrap->setActive(isShow);
}

void yesNobox::tell(const std::string& message, const std::string& buttonTxt) {
    setText(message, buttonTxt);
    setActive(true);
}

void yesNobox::ask(poyorinLangs::Key question, Action onYes, poyorinLangs::Key yes,
                   poyorinLangs::Key no) {
    setText(question.load(), yes.load(), no.load());
    setEvent(std::move(onYes));
    setActive(true);
}

void yesNobox::onCreate() {
    if (!claimInstance(instance, *this)) return;
    wrap->setActive(false);
    NBtn->object().setActive(false);
}

void yesNobox::bind(Button& button, Action callback) {
    button.onClick.clear();
    button.onClick.add(this, [this, callback = std::move(callback)] {
        const int showing = timesShown_;
        // A callback that fails must not leave the screen blocked.
        if (callback) guarded("The dialog's answer", callback);
        // If the callback calls tell(), timesShown_ goes from, say, 4 to 5 and the new message
        // stays up; an unchanged count hides the dialog.
        if (timesShown_ == showing) setActive(false);
    });
}

}  // namespace poyorin
