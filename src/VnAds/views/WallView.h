#pragma once

#include "VnAds/views/View.h"

namespace Vornelli::Ads {

class VornelliAds;
class WallView;

/// A row of a wall: an app's icon, name and description, and a button to get it.
class AppRow : public Component {
public:
    Ref<Button> getBtn;
    Ref<Image> iconRender;
    Ref<Text> title;
    Ref<Text> disc;

protected:
    void show(const vnAdsMeta& meta, SpriteRef icon) const;
};

class WallViewContet : public AppRow {
public:
    static WallViewContet& Create(WallView& wallView, Object& parent, const vnAdsMeta& meta,
                                  const vnAdsWallContent& content);
};

/// The list of the maker's other apps.
class WallView : public ClosableView {
public:
    static inline Ref<WallView> instance;

    Ref<Object> contentsParent;

    /// One that is open already stays as it is.
    static WallView& Create(VornelliAds& ads);
    void SetUp(VornelliAds& ads);

    WallViewContet& LoadContent(const vnAdsMeta& meta, const vnAdsWallContent& content);
    void ClickIcon(const vnAdsMeta& meta) const;

private:
    Routine addRows();

    Ref<VornelliAds> ads_;
};

}  // namespace Vornelli::Ads
