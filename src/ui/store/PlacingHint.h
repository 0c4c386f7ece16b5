#pragma once

#include "core/Game.h"
#include "core/poyorinLangs.h"
#include "ui/dialog/AndroidBackBtn.h"

namespace poyorin {

class field_itemManager;

/// While a toy is being placed, tells the player what to do and lets them call it off.
class PlacingHint : public Component, public IAndroidBackBtn {
public:
    Ref<field_itemManager> itemManager;
    Ref<Object> banner;
    Ref<Image> toyPicture;
    Ref<Text> message;
    Ref<Button> cancelBtn;
    poyorinLangs::Key indoorLine{};
    poyorinLangs::Key outdoorLine{};
    /// For an outdoor toy on a field that has no spot for it yet.
    poyorinLangs::Key needsMeadowLine{};

    /// Calls off the placing.
    void Close() override;

private:
    void onCreate() override;
    void onUpdate() override;
    const poyorinLangs::Key& lineFor(int toyID) const;
};

}  // namespace poyorin
