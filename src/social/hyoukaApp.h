#pragma once

#include "core/Game.h"

namespace poyorin {

/// Opens the store page. What the player does there cannot be seen, so the visit counts once the
/// game has gone to the background and come back.
class hyoukaApp : public Component {
public:
    enum class failType { noNetwork };

    /// Replaces a visit that has not counted yet.
    void show(const std::string& url, Action success, const std::function<void(failType)>& fail);

private:
    void init();
    void onPause(bool paused) override;

    Action succsessCallBack;
    Event<failType> failCallBack;
    bool startAction = false;
    bool closeApp = false;
};

}  // namespace poyorin
