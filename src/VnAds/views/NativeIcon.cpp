/*
 * Builds ad icons whose two buttons report back to the ads object, and a panel that announces its
 * own closing.
 */
#include "VnAds/views/NativeIcon.h"

#include "VnAds/VornelliAds.h"

namespace Vornelli::Ads {

NativeIcon& NativeIcon::Create(VornelliAds& ads, Object& parent, const vnAdsNativeContent& data) {
    auto& icon = instantiateView<NativeIcon>(VNADS_SETTING::templates::ICON, parent);
    icon.object().name = fmt::format("app{}", data.Meta.appID);
    icon.adsBtn->object().get<Image>()->sprite = data.Sprite;
    // The handler copies the meta, since `data` is a reference and a click comes after this
    // returns.
    icon.adsBtn->onClick.add(
        &ads, [&ads, meta = data.Meta] { ads.SelectContent(meta, AdsType::Native); });
    icon.infoBtn->onClick.add(&ads, [&ads] { ads.CreateInformation(); });
    return icon;
}

Infomation& Infomation::Create(Ref<Object> parent) {
    return instantiateView<Infomation>(VNADS_SETTING::templates::INFOMATION, parent);
}

void Infomation::Close() {
    // Listeners run first, before the object is told to destroy itself.
    OnClose();
    ClosableView::Close();
}

}  // namespace Vornelli::Ads
