/*
 * Runs the social code against a scripted share plugin and checks what callers get back: parsed
 * result codes, composed texts, the state of the target chooser, native callbacks, alerts and
 * screenshots. Tests on the `Sharing` fixture use `begin` to launch the game on a chosen platform
 * and create the manager. A share that reaches the plugin is added to `plugin.shown`; the test
 * answers that entry, and the outcome comes back through the callback from `record` into
 * `results`. The first two tests need no running application.
 */
#include "scenes/Install.h"
#include "scenes/kit/Kit.h"
#include "social/NativeMessageAdapter.h"
#include "social/NativeMessenger.h"
#include "social/capture/ScreenshotMaker.h"
#include "social/share/Converter.h"
#include "social/share/Share.h"
#include "social/shareManager.h"
#include "support/EngineTest.h"
#include "support/ScriptedSharePlugin.h"

namespace poyorin {
namespace {

using namespace social;
using platform::Platform;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Outcome = platform::SharePlugin::Outcome;
using shareType = shareManager::shareType;

class Sharing : public support::DriverTest {
protected:
    // The platform is set before the launch, so the game starts up already seeing it. A test may
    // call this again after `kill`: `manager` is replaced, but `results` keeps what earlier
    // launches put there.
    void begin(Platform platform = Platform::android) {
        host.device.details.platform = platform;
        launch(installGame);
        manager = shareManager::Create(nullptr, "default");
    }

    // Builds a chooser and wires it to the manager by hand. `x` grows before each use, so the
    // buttons sit at -280, -160, -40 and so on; 120 apart and 100 wide, they do not overlap and a
    // tap hits just one.
    Ref<shareChooseBox> openChooser() {
        Object& chooser = instantiate([](Object& root) {
            makeCanvas(root, 0);
            auto& box = root.add<shareChooseBox>();
            float x = -400;
            for (auto& button : box.targetBtns) {
                button = kit::button(root, "target", kit::Tone::blue, {100, 60});
                button->object().at(x += 120, 0);
            }
            box.closeBtn = kit::closeButton(root.addChild("corner").at(0, 200));
            box.loadingIndicator = root.addChild("loading");
        });
        manager->chooseBoxScript = chooser.get<shareChooseBox>();
        manager->chooseBoxScript->clickEvent.add(manager.get(), &shareManager::shareChooser);
        return manager->chooseBoxScript;
    }

    // All callbacks fill the same vector, so `results` follows the order of the answers, not of
    // the shares.
    ResultCallback record() {
        return [this](const Result& result) { results.push_back(result); };
    }

    // The base class is constructed first, so `host` exists here. The plugin is in place before
    // any launch and can be set up ahead of `begin`.
    support::ScriptedSharePlugin& plugin =
        host.services.provide<platform::SharePlugin, support::ScriptedSharePlugin>();
    Ref<shareManager> manager;
    std::vector<Result> results;
};

// A result text is a code, a bar and a message; in "3|stopped|more" the message ends at the second
// bar.
TEST(ShareResult, WhateverIsNoKnownCodeIsOfTheUnknownType) {
    EXPECT_EQ(Error("3|stopped|more").Type(), ErrorType::CHANCEL);
    EXPECT_EQ(Error("3|stopped|more").Message, "stopped");
    EXPECT_EQ(Success("7|").Type(), SuccessType::CAMERAROLL);
    // The bad inputs cover a missing bar, empty parts, letters in or after the number, codes out
    // of range and a number too large for 32 bits.
    for (const char* text : {"", "1", "|", "x|y", "1x|y", "-1|y", "8|y", "99999999999|y"}) {
        EXPECT_EQ(Success(text).Type(), SuccessType::UNKNOW) << text;
        EXPECT_EQ(Error(text).Type(), ErrorType::UNKNOW) << text;
    }
    for (const int code : {-1, 4}) EXPECT_EQ(Error(code).Message, "不明なエラー");
    // A result that nobody filled in counts as a failure.
    EXPECT_TRUE(Result().IsFailed());
}

// The default separator is "%%%", so an empty part shows as two separators in a row, six signs.
// "endofline" ends the list: neither it nor the "c" behind it is returned.
TEST(ListConverter, KeepsEmptyPartsAndStopsAtTheEndMark) {
    const std::vector<std::string> parts{"a", "", "c"};
    EXPECT_EQ(Converter::SerializeArray(parts), "a%%%%%%c");
    EXPECT_EQ(Converter::ParseArray("a%%%%%%c"), parts);
    EXPECT_THAT(Converter::ParseArray("a,b,endofline,c", ","), ElementsAre("a", "b"));
}

TEST_F(Sharing, TheDefaultTextGoesOnALineOfItsOwn) {
    begin();
    // With no text of its own the post is just the default, without a leading line break. None of
    // the three shares is answered, so a later one does not wait for an earlier one.
    manager->share("", "a.png", record(), true);
    manager->share("a", "a.png", record(), true);
    manager->share("a", "a.png", record(), false);
    ASSERT_THAT(plugin.shown, SizeIs(3));
    EXPECT_EQ(plugin.shown[0].post.text, "default");
    EXPECT_EQ(plugin.shown[1].post.text, "a\ndefault");
    EXPECT_EQ(plugin.shown[2].post.text, "a");
}

TEST_F(Sharing, OnlyAShareThatWasNeitherCancelledNorFailedSucceeds) {
    for (const Platform platform : {Platform::android, Platform::ios, Platform::desktop}) {
        begin(platform);
        for (const auto outcome :
             {Outcome::done, Outcome::unknown, Outcome::cancelled, Outcome::failed}) {
            results.clear();
            manager->share("", "", record(), true);
            plugin.shown.back().answer(outcome);
            // The second answer must be dropped; otherwise `results` would hold two entries.
            plugin.shown.back().answer(outcome);
            ASSERT_THAT(results, SizeIs(1));
            EXPECT_EQ(results[0].IsSucceeded(),
                      outcome == Outcome::done || outcome == Outcome::unknown);
            // `failed` is the last outcome in the list, so its alert cannot still be up while
            // another outcome is checked.
            EXPECT_EQ(isShown("alert"), outcome == Outcome::failed);
        }
        kill();
    }
    // Twelve shares ran on three platforms and six succeeded. The two lines match the two
    // successes of the Android launch.
    EXPECT_THAT(host.log.linesWith("Android analytics: retention Share default_UNKNOW"), SizeIs(2));
}

TEST_F(Sharing, ACancelledShareCanGoToAnotherTargetWithItsFirstAlternative) {
    begin();
    // Of two alternatives for one target the first is used, as the text "first" shows below.
    manager->setDifferentContents(shareType::TWITTER, "first", "1.png");
    manager->setDifferentContents(shareType::TWITTER, "second", "2.png");
    manager->share("a", "", record(), true);
    plugin.shown.back().answer(Outcome::cancelled);
    manager->shareChooser(shareType::TWITTER);
    EXPECT_EQ(plugin.shown.back().composer, Composer::twitter);
    EXPECT_EQ(plugin.shown.back().post.text, "first");

    plugin.shown.back().answer(Outcome::done);
    EXPECT_EQ(results.back().Success->Type(), SuccessType::TWITTER);
    // The success has used up the pending share, so choosing a target again shows nothing and the
    // count stays at two.
    manager->shareChooser(shareType::TWITTER);
    EXPECT_THAT(plugin.shown, SizeIs(2));
}

TEST_F(Sharing, TheChooserIsLockedWhileAShareIsOutAndGoesWithItsSuccess) {
    begin();
    manager->share("a", "", record(), true);
    plugin.shown.back().answer(Outcome::cancelled);
    const Ref<shareChooseBox> box = openChooser();

    tap(box->targetBtns[1]->object());
    EXPECT_EQ(plugin.shown.back().composer, Composer::facebook);
    // The tap on the close button has no effect while the share is out, and a screenshot share is
    // refused as well.
    tap("close");
    EXPECT_TRUE(isShown("loading"));
    EXPECT_FALSE(manager->share_screenShot("", record()));
    plugin.shown.back().answer(Outcome::done);
    // The box goes away within the next frame, and a `Ref` to a destroyed object reads as false.
    step();
    EXPECT_FALSE(box);
}

// The counterpart of the lock: a cancelled share hides the loading sign, lets the close button
// work and allows a new screenshot share.
TEST_F(Sharing, TheChooserCanBeClosedOnceItsShareWasCancelled) {
    begin();
    manager->share("a", "", record(), true);
    tap(openChooser()->targetBtns[0]->object());
    plugin.shown.back().answer(Outcome::cancelled);
    EXPECT_FALSE(isShown("loading"));
    tap("close");
    step();
    EXPECT_TRUE(manager->share_screenShot("", record()));
}

TEST_F(Sharing, NativeCodeOnIosAnswersEachTargetByItself) {
    begin(Platform::ios);
    auto& ios = *Share::Proxy().object().get<IOSShareManager>();
    const auto postEverywhere = [this] {
        results.clear();
        Share::Twitter("", "a", record());
        Share::Facebook("", "a", record());
        Share::Global("", "a", record());
    };
    postEverywhere();
    ios.onTwitterSucceeded("1");
    // Twitter's callback was used up by the success before, so this failure reaches nobody and
    // three results remain. "none" is no known code, yet the result still counts as a success, of
    // the unknown type.
    ios.onTwitterFailed("1");
    ios.onFacebookFailed("2");
    ios.onGlobalSucceeded("none");
    ASSERT_THAT(results, SizeIs(3));
    EXPECT_EQ(results[0].Success.value().Type(), SuccessType::TWITTER);
    EXPECT_EQ(results[1].Error.value().Type(), ErrorType::CHANCEL_ACCESS_ACCOUNT);
    EXPECT_EQ(results[2].Success.value().Type(), SuccessType::UNKNOW);

    postEverywhere();
    // Twitter is left unanswered this time. Global answers before Facebook, so its cancellation
    // comes first in `results`.
    ios.onGlobalFailed("3");
    ios.onFacebookSucceeded("2");
    ASSERT_THAT(results, SizeIs(2));
    EXPECT_TRUE(results[0].isCancelled());
    EXPECT_TRUE(results[1].IsSucceeded());
}

TEST_F(Sharing, AMissingServiceNeverAnswersAndAHostWithNoSheetPretends) {
    plugin.hasServices = false;
    begin();
    Share::Twitter("", "a", record());
    wait(2);
    EXPECT_THAT(plugin.shown, IsEmpty());
    kill();

    begin(Platform::desktop);
    // `hasServices` is still false here. The pretended success takes about a second: nothing after
    // 0.9 seconds, one result after 1.1. As `results` was not cleared, the empty check also proves
    // that the Twitter share of the first launch never answered.
    manager->share("", "a.png", record(), false);
    wait(0.9);
    EXPECT_THAT(results, IsEmpty());
    wait(0.2);
    ASSERT_THAT(results, SizeIs(1));
    EXPECT_TRUE(results[0].IsSucceeded());
    EXPECT_THAT(host.log.linesWith("DUMMY SUCCESS\nMSG : NULL\nIMG : a.png"), SizeIs(1));
}

TEST_F(Sharing, EachAlertAnswersItsOwnCallerAndAToastKeepsNothingAlive) {
    begin();
    std::vector<int> dismissed;
    NativeMessenger::ShowAlert("one", [&] { dismissed.push_back(1); });
    NativeMessenger::ShowAlert("two", [&] { dismissed.push_back(2); });
    // Back closes the newer alert, so the callbacks run in the order 2, 1, and each messenger
    // object goes with its own alert.
    back();
    EXPECT_THAT(dismissed, ElementsAre(2));
    EXPECT_TRUE(findByName("NativeMessenger_0"));
    EXPECT_FALSE(findByName("NativeMessenger_1"));
    tap("alert/ok");
    EXPECT_THAT(dismissed, ElementsAre(2, 1));

    NativeMessenger::ShowToast("three");
    // The messenger of a toast is gone as soon as the call returns, while the toast itself stays
    // up for a while.
    EXPECT_FALSE(findByName("NativeMessenger_2"));
    EXPECT_EQ(textOf("toast"), "three");
    EXPECT_TRUE(waitUntil([] { return !isShown("toast"); }, 5));
}

TEST_F(Sharing, TheEditorAdapterLogsAMessageAndDismissesItAtOnce) {
    begin();
    bool isDismissed = false;
    newPersistentObject("message").add<EditorMessageAdapter>().ShowToast("one");
    newPersistentObject("message").add<EditorMessageAdapter>().ShowAlert(
        "two", [&] { isDismissed = true; });
    // No frame is played between the calls and these checks, so the callback and the removal both
    // happen inside the calls.
    EXPECT_TRUE(isDismissed);
    EXPECT_FALSE(findByName("message"));
    EXPECT_THAT(host.log.linesWith("Show"), ElementsAre("ShowToast:one", "ShowAlert:two"));
}

TEST_F(Sharing, AScreenshotTextureComesOnceTheFrameIsDrawn) {
    begin();
    std::vector<Vec2> sizes;
    const Ref<ScreenshotMaker> maker = ScreenshotMaker::Create();
    maker->OnScreenshotTextureReady.add(maker.get(), [&](const platform::Bitmap& picture) {
        sizes.push_back({float(picture.width), float(picture.height)});
    });
    maker->GetScreenshot_texture();
    // Asking for the picture delivers nothing yet; it arrives within the next two frames, after
    // which the maker is gone.
    EXPECT_THAT(sizes, IsEmpty());
    step(2);
    EXPECT_THAT(sizes, ElementsAre(screenSize));
    EXPECT_FALSE(maker);
}

TEST_F(Sharing, AScreenshotFileThatCannotBeReplacedIsReportedAfterTheWait) {
    begin();
    std::vector<std::string> paths;
    // Each capture uses a new maker, and the returned `Ref` tells whether that maker still exists
    // after two frames.
    const auto capture = [&] {
        const Ref<ScreenshotMaker> maker = ScreenshotMaker::Create();
        maker->OnSaveScreenShot.add(maker.get(), [&](const auto& path) { paths.push_back(path); });
        maker->GetScreenshot();
        step(2);
        return maker;
    };
    EXPECT_FALSE(capture());
    ASSERT_THAT(paths, SizeIs(1));
    EXPECT_TRUE(host.files.exists(paths[0]));

    // From here on file operations on the first screenshot's path fail, so the next capture cannot
    // remove the old file.
    host.files.shouldFail = [&](const std::string& path) { return path == paths[0]; };
    const auto stuck = capture();
    // The maker keeps waiting for about seven seconds: nothing is reported by 6.8, and by 7.2 an
    // empty path stands for the failure. Unlike after a success, the maker is still there.
    wait(6.8);
    EXPECT_THAT(paths, SizeIs(1));
    wait(0.4);
    EXPECT_EQ(paths.back(), "");
    EXPECT_TRUE(stuck);
    EXPECT_EQ(host.log.takeErrors("Removing the last screenshot"), 1);
}

}  // namespace
}  // namespace poyorin
