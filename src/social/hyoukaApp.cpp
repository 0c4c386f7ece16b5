/*
 * Tracks one store visit through two flags: the page was opened, then the game was paused.
 */
#include "social/hyoukaApp.h"

#include <utility>

namespace poyorin {

void hyoukaApp::show(const std::string& url, Action success,
                     const std::function<void(failType)>& fail) {
    // Offline, this returns before init(), so an earlier visit stays pending.
    if (!app().isNetworkReachable()) {
        if (fail) fail(failType::noNetwork);
        return;
    }
    init();
    succsessCallBack = std::move(success);
    if (fail) failCallBack.add(this, fail);
    startAction = app().openUrl(url);
}

void hyoukaApp::init() {
    succsessCallBack = nullptr;
    startAction = false;
    closeApp = false;
    failCallBack.clear();
}

void hyoukaApp::onPause(bool paused) {
    if (paused) {
        closeApp = true;
    } else if (startAction && closeApp) {
        // Taken out before init() clears it, and called last because it may start another visit.
        const Action success = std::move(succsessCallBack);
        init();
        if (success) success();
    }
}

}  // namespace poyorin
