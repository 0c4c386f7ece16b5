/*
 * Runs shares from the request to the result. A normal share is stored as pending, sent through
 * the platform's proxy and ended by handleResult(), which clears it or leaves it for another try.
 * A screenshot share bypasses that state: it waits for the end of the frame and goes straight to
 * the plug-in, so its caller alone handles the result.
 */
#include "social/shareManager.h"

#include "core/poyorinLangs.h"
#include "social/NativeMessenger.h"
#include "social/analytics/Analytics.h"
#include "social/share/Share.h"

namespace poyorin {
namespace {

bool isOnlineOrAlert() {
    if (app().isNetworkReachable()) return true;
    NativeMessenger::ShowAlert(poyorinLangs::INTERNET_STATE::NO_CONNECT.load());
    return false;
}

void showScreenshotSheet(const std::string& txt, const social::ResultCallback& callback) {
    app().service<platform::SharePlugin>().show(
        social::Composer::sheet, {txt, "", true}, [callback](auto outcome) {
            if (callback) callback(social::Result(outcome, social::SuccessType::UNKNOW));
        });
}

// The text and callback are taken by value because the routine is still waiting after its caller
// has returned.
Routine shareOnceDrawn(std::string txt, social::ResultCallback callback) {
    co_await endOfFrame();
    showScreenshotSheet(txt, callback);
}

}  // namespace

shareManager& shareManager::Create(Ref<Object> wrapObj, std::string defaultTxt) {
    auto& manager = newPersistentObject("shareManager").add<shareManager>();
    manager.wrapObj = wrapObj;
    manager.defaultTxt = std::move(defaultTxt);
    return manager;
}

void shareManager::share(const std::string& txt, const std::string& imgName,
                         social::ResultCallback callback, bool useDefaultTxt) {
    if (!canStart()) return;
    // The default text is added here, so contents from setDifferentContents() go out without it.
    shareContents = {{useDefaultTxt ? withDefaultTxt(txt) : txt, imgName}, std::move(callback)};
    shareChooser(shareType::OTHER);
}

bool shareManager::share_screenShot(const std::string& txt, social::ResultCallback callback) {
    if (!canStart()) return false;
    run(shareOnceDrawn(withDefaultTxt(txt), std::move(callback)));
    return true;
}

void shareManager::setDifferentContents(shareType type, std::string txt, std::string imgName) {
    shareDifferentContents.push_back({type, {std::move(txt), std::move(imgName)}});
}

void shareManager::shareChooser(shareType type) {
    // Nothing is pending before share() or after reset().
    if (!shareContents) return;
    if (chooseBoxScript) chooseBoxScript->nowLoading(true);
    // The first match wins when a target was given contents twice.
    const auto own = std::ranges::find(shareDifferentContents, type, &Alternative::type);
    send(type, own != shareDifferentContents.end() ? own->contents : shareContents->contents);
}

bool shareManager::canStart() const {
    // The network comes first, so the offline alert shows even while a chooser is open.
    return isOnlineOrAlert() && !chooseBoxScript;
}

std::string shareManager::withDefaultTxt(const std::string& txt) const {
    // "Hi" with the default "Bye" gives the two on separate lines; if either is empty, no line
    // break is added.
    return txt.empty() || defaultTxt.empty() ? txt + defaultTxt : txt + "\n" + defaultTxt;
}

void shareManager::send(shareType type, const Contents& contents) {
    // Checked again, since the connection may have gone while the chooser was open.
    if (!isOnlineOrAlert()) {
        if (chooseBoxScript) chooseBoxScript->nowLoading(false);
        return;
    }
    // The callback is copied, not moved, because a cancelled share stays pending and needs it for
    // the next target.
    const auto onResult = [self = Ref<shareManager>(this),
                           callback = shareContents->callback](const social::Result& result) {
        if (callback) callback(result);
        if (self) self->handleResult(result);
    };
    const auto& [txt, imgName] = contents;
    switch (type) {
        case shareType::TWITTER: social::Share::Twitter(imgName, txt, onResult); break;
        case shareType::FACEBOOK: social::Share::Facebook(imgName, txt, onResult); break;
        // LINE has no call of its own in Share, so it goes through the sheet too.
        case shareType::LINE:
        case shareType::OTHER: social::Share::Global(imgName, txt, onResult); break;
    }
}

void shareManager::handleResult(const social::Result& result) {
    if (result.IsSucceeded()) {
        Analytics::share("default", nameOf(result.Success->Type()));
        reset();
    } else if (result.Error && result.Error->Type() == social::ErrorType::UNKNOW) {
        NativeMessenger::ShowAlert(poyorinLangs::INTERNET_STATE::ERR_UNKONW_MSG.load());
        reset();
    } else if (chooseBoxScript) {
        // The share stays pending, so that the player can choose another target.
        chooseBoxScript->nowLoading(false);
    }
}

void shareManager::reset() {
    shareContents.reset();
    shareDifferentContents.clear();
    if (chooseBoxScript) chooseBoxScript->object().destroy();
    chooseBoxScript = nullptr;
}

}  // namespace poyorin
