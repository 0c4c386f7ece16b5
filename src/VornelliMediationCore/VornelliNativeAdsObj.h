#pragma once

#include "VornelliMediationCore/Clients.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace Vornelli::Mediation {
inline namespace Common {

/// The view of a native ad, for a client to fill.
class INativeAdObject {
public:
    virtual ~INativeAdObject() = default;
    virtual Object& viewObject() const = 0;
    virtual Ref<Image> GetIconRender() const = 0;
    virtual Ref<Image> GetImageRender() const = 0;
    /// The first call that asks for any decides how many there are.
    virtual const std::vector<Ref<Image>>& GetImageRenders(int count) = 0;
    virtual Ref<Image> GetAdChoicesRender() const = 0;
    virtual Ref<Text> GetHeadlineTextRender() const = 0;
    virtual Ref<Text> GetCallToActionTextRender() const = 0;
};

}  // namespace Common

class VornelliNativeAdsObj : public Component, public INativeAdObject {
public:
    Ref<Image> IconRender;
    Ref<Image> AdChoicesRender;
    Ref<Text> HeadlineTextRender;
    Ref<Text> CallToActionTextRender;
    Ref<Object> ImageRenderParent;
    Ref<Image> ImageRender;

    Object& viewObject() const override { return object(); }
    Ref<Image> GetIconRender() const override { return IconRender; }
    Ref<Image> GetImageRender() const override { return ImageRender; }
    const std::vector<Ref<Image>>& GetImageRenders(int count) override;
    Ref<Image> GetAdChoicesRender() const override { return AdChoicesRender; }
    Ref<Text> GetHeadlineTextRender() const override { return HeadlineTextRender; }
    Ref<Text> GetCallToActionTextRender() const override { return CallToActionTextRender; }

private:
    Image& copyImageRender() const;

    std::vector<Ref<Image>> ImageRenderObjects;
};

namespace VornelliNativeUtil {

/// The template of the view; empty for a type that has none.
Template LoadObj(VornelliNativeAdsType type);

}  // namespace VornelliNativeUtil
}  // namespace Vornelli::Mediation
