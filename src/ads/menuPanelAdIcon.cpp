/*
 * Opens whatever link the cell holds at the moment of the tap, so setUrl may come before or after
 * onCreate.
 */
#include "ads/menuPanelAdIcon.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace poyorin {

void menuPanelAdIcon::setSprite(SpriteRef sprite) {
    render->sprite = std::move(sprite);
}

void menuPanelAdIcon::onCreate() {
    btn->onClick.add(this, [this] { clickBtn(); });
}

void menuPanelAdIcon::clickBtn() const {
    if (!url.empty()) app().openUrl(url);
}

}  // namespace poyorin
