/*
 * Tests the yes/no dialog and the order in which open entries get the back key. Each test has a
 * dialog of its own from SetUp. The callbacks add words to `notes`, so a test can compare which of
 * them ran, and in what order.
 */
#include "engine/widgets/Text.h"
#include "scenes/dialog/Dialog.h"
#include "support/EngineTest.h"
#include "ui/dialog/AndroidBackBtnObject.h"
#include "ui/dialog/yesNobox.h"

namespace poyorin {
namespace {

using testing::ElementsAre;

class DialogTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        instantiate(buildDialog);
    }

    static yesNobox& dialog() { return *yesNobox::instance; }

    // The pointer is kept and not the text, so `what` should be a literal.
    Action note(const char* what) {
        return [this, what] { notes.emplace_back(what); };
    }

    void ask(const std::optional<std::string>& no) {
        // The text goes first, because setting it drops the callbacks that were there.
        dialog().setText("Tea?", "Yes", no);
        dialog().setEvent(note("yes"), note("no"));
    }

    void showAndTap(const char* button) {
        dialog().setActive(true);
        wait(0.3);
        tap(button);
    }

    std::vector<std::string> notes;
};

TEST_F(DialogTest, EachButtonAnswersAndHidesIt) {
    ask("No");
    showAndTap("dialog/no");
    EXPECT_FALSE(isShown("dialog"));
    showAndTap("dialog/yes");
    EXPECT_FALSE(isShown("dialog"));

    ask("");
    showAndTap("dialog/no");
    // Three taps were made, but the last one added no note.
    EXPECT_THAT(notes, ElementsAre("no", "yes"));
}

TEST_F(DialogTest, ANewMessageDropsTheOldCallbacksEvenWhenItIsRefused) {
    ask(std::nullopt);
    dialog().setText("", "OK", "No");
    EXPECT_EQ(host.log.takeErrors("mainTxtが空だよ"), 1);
    dialog().setActive(true);
    EXPECT_EQ(textOf("dialog/message"), "Tea?");
    EXPECT_FALSE(isShown("dialog/no"));

    // The refused message left the old text up but took its callbacks, so this tap only closes the
    // dialog.
    showAndTap("dialog/yes");
    EXPECT_FALSE(isShown("dialog"));
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(DialogTest, AMessageThatAnAnswerShowsStaysUp) {
    dialog().setText("Watch a video?", "Yes", "No");
    dialog().setEvent([] {
        // The answer shows the dialog again from inside its own callback. If the dialog were
        // hidden after the callback and not before, the new message would vanish with it.
        dialog().setText("You are offline.", "Close");
        dialog().setActive(true);
    });
    showAndTap("dialog/yes");
    EXPECT_EQ(textOf("dialog/message"), "You are offline.");
    tap("dialog/yes");
    EXPECT_FALSE(isShown("dialog"));
}

TEST_F(DialogTest, CentresUpToSixteenUtf16Units) {
    const auto isCentred = [](const std::string& message) {
        dialog().setText_autoCentering(message, "OK");
        return dialog().mainTxt->alignment == anchor::center;
    };
    // The first text has 16 characters of one unit each, and the second has 17. The third has 16
    // characters too, but the cake takes two units, which makes 17.
    EXPECT_TRUE(isCentred("あいうえおかきくけこさしすせそた"));
    EXPECT_FALSE(isCentred("あいうえおかきくけこさしすせそたち"));
    EXPECT_FALSE(isCentred("あいうえおかきくけこさしすせそ🍰"));
}

using BackKeyTest = DialogTest;

TEST_F(BackKeyTest, ClosesTheTopEntryUntilNoneIsLeft) {
    AndroidBackBtn::OnClickEmpty().add(&newObject(), note("empty"));
    AndroidBackBtnObject panel(note("panel"));
    {
        const AndroidBackBtnObject popUp(note("pop-up"));
        AndroidBackBtn::Add(panel);
        back();
        // The panel has already answered but is still on top, so this press adds no note and does
        // not reach the pop-up. Only disposing of the panel lets the key through.
        back();
        EXPECT_THAT(notes, ElementsAre("panel"));
        panel.Dispose();
        back();
    }
    // The pop-up left the list at the end of its scope, so the handler for an empty list answers.
    back();
    EXPECT_THAT(notes, ElementsAre("panel", "pop-up", "empty"));
}

}  // namespace
}  // namespace poyorin
