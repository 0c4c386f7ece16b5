#pragma once

#include "ads/recommendAd.h"

namespace poyorin {

/// The player's own way to the house ads and the offer wall. Its button stays hidden for as long
/// as there is nothing to advertise.
class MoreGames : public Component {
public:
    Ref<Button> openButton;
    Ref<Object> screen;
    Ref<Button> closeButton;
    Ref<Button> offerWallButton;
    Ref<Button> houseWallButton;
    Ref<Object> iconParent;
    Ref<recommendAd> recommended;

private:
    void onStart() override;
    void open() const;
};

}  // namespace poyorin
