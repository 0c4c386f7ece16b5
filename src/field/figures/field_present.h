#pragma once

#include "engine/input/Handlers.h"
#include "field/figures/FieldGift.h"

namespace poyorin {

/// A box that pays coins for watching a video. It appears once a video is loaded.
class field_present : public Component, public FieldGift, public TapHandler {
public:
    /// The picture of the box.
    Ref<Object> present;
    Ref<TapArea> col;

    void init(Ref<Object> labelHolder, Ref<field_howGetMoney> label);

private:
    void onCreate() override;
    void onStart() override;
    void onTap() override;

    Routine waitForVideo();
    void showVideo();
    Routine payOut();
};

}  // namespace poyorin
