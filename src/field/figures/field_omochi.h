#pragma once

#include "engine/input/Handlers.h"
#include "field/figures/FieldGift.h"
#include "field/figures/FigureLook.h"

namespace poyorin {

struct omochiAnimeSetting : FigureLook {
    Vec2 pos;
    std::string sortingLayer;
};

/// The sleeping rice cake. It has a few coins for a player who comes back after a while, and slips
/// away for the rest of the run once nobody is looking.
class field_omochi : public paraparaAnime, public FieldGift, public TapHandler {
public:
    /// The last two are for the first wallpaper or none, and for any other.
    std::vector<omochiAnimeSetting> animSetting;
    /// Asleep with the mascot, and after the mascot has got up.
    omochiAnimeSetting sleepSetting;
    omochiAnimeSetting isShowChikuwaAfterSetting;
    /// Takes the tap, and twinkles to say so.
    Ref<Object> tapTarget;

    void show(bool isOmochiAndChikuwa, bool isShowChikuwa);
    void startAnime(const omochiAnimeSetting& setting);

private:
    void onCreate() override { show(false, false); }
    void onStart() override;
    void onUpdate() override;
    void onPause(bool paused) override;
    void onTap() override;

    bool wasSeen_ = false;
};

}  // namespace poyorin
