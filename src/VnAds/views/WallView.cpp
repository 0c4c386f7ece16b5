/*
 * Opens a single wall and fills it row by row. `Create` builds the wall if none is there, and
 * `SetUp` starts the routine that checks each known app and adds a row for those that pass. A
 * click on a row goes through the wall to the ads object as a wall selection.
 */
#include "VnAds/views/WallView.h"

#include "VnAds/VornelliAds.h"
#include "VnAds/info/VornelliInfo.h"

namespace Vornelli::Ads {

void AppRow::show(const vnAdsMeta& meta, SpriteRef icon) const {
    object().name = fmt::format("app{}", meta.appID);
    iconRender->sprite = std::move(icon);
    title->text = meta.appName;
    disc->text = meta.appDisc;
}

WallViewContet& WallViewContet::Create(WallView& wallView, Object& parent, const vnAdsMeta& meta,
                                       const vnAdsWallContent& content) {
    auto& row = instantiateView<WallViewContet>(VNADS_SETTING::templates::WALL_CONTENT, parent);
    row.show(meta, content.sprite);
    row.getBtn->onClick.add(&wallView, [&wallView, meta] { wallView.ClickIcon(meta); });
    return row;
}

WallView& WallView::Create(VornelliAds& ads) {
    if (!instance) {
        instance = instantiateView<WallView>(VNADS_SETTING::templates::WALL, ads.UIParent());
        instance->SetUp(ads);
    }
    return *instance;
}

void WallView::SetUp(VornelliAds& ads) {
    // Must precede the routine, which reads `ads_` in its first statements.
    ads_ = ads;
    run(addRows());
}

WallViewContet& WallView::LoadContent(const vnAdsMeta& meta, const vnAdsWallContent& content) {
    return WallViewContet::Create(*this, *contentsParent, meta, content);
}

void WallView::ClickIcon(const vnAdsMeta& meta) const {
    ads_->SelectContent(meta, AdsType::Wall);
}

Routine WallView::addRows() {
    const auto metas = ads_->Metas();
    const auto icons = ads_->WallContents();
    // Without either list the wall stays open with no rows.
    if (!metas || !icons) co_return;
    for (const vnAdsMeta& meta : metas->contents) {
        const vnAdsWallContent* icon = icons->find(meta.appID);
        const bool isAnother = meta.appID != Info::VornelliInfo::AppID();
        if (icon && isAnother && VornelliAds::MetaValidate(&meta) && !ads_->IsExclude(meta)) {
            LoadContent(meta, *icon);
        }
        // Waits after skipped apps too, so ten apps take ten frames however many rows appear.
        co_await nextFrame();
    }
}

}  // namespace Vornelli::Ads
