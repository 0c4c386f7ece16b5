/*
 * Captures the screen at the end of a frame and delivers it through an event, as a file path or as
 * a bitmap. The file route runs in a fixed order: remove the old file, wait until it is gone,
 * capture, wait for the new file, report.
 */
#include "social/capture/ScreenshotMaker.h"

#include "platform/Files.h"
#include "social/capture/WaitForFile.h"

namespace social {
namespace {

// Both leave it to the wait that follows to notice a failure.

void tryRemove(const std::string& path) {
    guarded("Removing the last screenshot", [&] { app().service<platform::Files>().remove(path); });
}

void tryCapture(const std::string& path) {
    guarded("Writing a screenshot", [&] {
        const std::string png = app().service<platform::PngCodec>().encode(app().captureScreen());
        app().service<platform::Files>().writeAtomically(path, png);
    });
}

}  // namespace

ScreenshotMaker& ScreenshotMaker::Create() {
    return newPersistentObject("ScreenshotMaker").add<ScreenshotMaker>();
}

Routine ScreenshotMaker::captureToFile() {
    const std::string path = app().facts().persistentFolder + "/" + screenShotDefaultName;
    tryRemove(path);
    // Without this wait a leftover file would satisfy the second wait, and the old picture would
    // be delivered as the new one.
    WaitForFile removal(path, false, waitForFileTime);
    while (removal.keepWaiting()) co_await nextFrame();
    if (!removal.IsCompleted) {
        OnSaveScreenShot("");
        co_return;
    }

    co_await endOfFrame();
    tryCapture(path);
    WaitForFile arrival(path, true, waitForFileTime);
    while (arrival.keepWaiting()) co_await nextFrame();
    OnSaveScreenShot(arrival.IsCompleted ? path : "");
    if (arrival.IsCompleted) object().destroy();
}

Routine ScreenshotMaker::captureToTexture() {
    co_await endOfFrame();
    // The event belongs to this component, so delivery comes before destruction.
    OnScreenshotTextureReady(app().captureScreen());
    object().destroy();
}

}  // namespace social
