#pragma once

#include "core/Game.h"
#include "engine/graphics/Sprite.h"

namespace poyorin {

/// A cell of the store's row of promoted apps: an icon that opens the app's store page.
class menuPanelAdIcon : public Component {
public:
    Ref<Button> btn;
    Ref<Image> render;
    /// Without one the cell ignores taps.
    std::string url;

    void setSprite(SpriteRef sprite);
    void setUrl(std::string link) { url = std::move(link); }

private:
    void onCreate() override;
    void clickBtn() const;
};

}  // namespace poyorin
