#pragma once

#include "VnAds/records.h"

namespace Vornelli::Ads {

/// A screen that its close button destroys.
class ClosableView : public Component {
public:
    Ref<Button> closeBtn;

    virtual void Close() { object().destroy(); }

protected:
    void onCreate() override { closeBtn->onClick.add(this, &ClosableView::Close); }
};

/// Builds the template at `path` in front of the other children of `parent`.
template <class View>
View& instantiateView(const std::string& path, Ref<Object> parent) {
    const Template build = assets().findTemplate(path);
    if (!build) throw FatalError(fmt::format("There is no template {}", path));
    return *instantiate(build, parent.get()).get<View>();
}

/// Shows a poster's frames in turn. One without a sound frame time stands still.
Routine playPoster(Ref<Image> image, vnAdsInterContent poster);

}  // namespace Vornelli::Ads
