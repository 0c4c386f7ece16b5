#pragma once

#include "VnAds/views/View.h"

namespace Vornelli::Ads {

class VornelliAds;

/// An app's icon, with a small button that explains it.
class NativeIcon : public Component {
public:
    Ref<Button> infoBtn;
    Ref<Button> adsBtn;

    static NativeIcon& Create(VornelliAds& ads, Object& parent, const vnAdsNativeContent& data);
};

/// Tells the player that the icons are advertisements.
class Infomation : public ClosableView {
public:
    Event<> OnClose;

    static Infomation& Create(Ref<Object> parent);
    void Close() override;
};

}  // namespace Vornelli::Ads
