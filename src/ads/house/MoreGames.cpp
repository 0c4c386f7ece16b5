/*
 * Connects the screen's buttons to the two walls, lets the house ads decide whether openButton
 * shows, and refreshes the icons and the recommended button each time the screen opens.
 */
#include "ads/house/MoreGames.h"

#include "VnAds/VornelliAds.h"
#include "VornelliMediationCore/VornelliMediation.h"
#include "VornelliOfferWall/VornelliOfferWall.h"

namespace poyorin {

using Vornelli::Ads::VornelliAds;
using Vornelli::Mediation::VornelliMediation;
using Vornelli::OfferWall::VornelliOfferWall;

void MoreGames::onStart() {
    openButton->onClick.add(this, [this] { open(); });
    closeButton->onClick.add(this, [this] { screen->setActive(false); });
    offerWallButton->onClick.add(this, VornelliOfferWall::ShowWall);
    houseWallButton->onClick.add(this, [] { VornelliAds::ShowWall(); });

    // The answer may come after this object is gone, so the callback holds its own reference to
    // the button and tests it instead of using this.
    VornelliAds::GetIconsData([button = openButton](bool hasApps, const auto* /*icons*/) {
        if (button) button->object().setActive(hasApps);
    });
}

void MoreGames::open() const {
    screen->setActive(true);
    // Made anew, since the offer wall may have claimed some of the apps meanwhile.
    for (const Ref<Object>& icon : iconParent->children()) icon->destroy();
    VornelliAds::ShowIcons(iconParent);
    recommended->setAdActive(VornelliMediation::Interstitial()->IsLoaded());
}

}  // namespace poyorin
