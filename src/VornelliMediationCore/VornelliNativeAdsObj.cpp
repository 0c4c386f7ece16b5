/*
 * Hands out the image slots of a native ad's view, cloning the one image it holds when more are
 * asked for, and finds the template for an ad type. The list of slots is built once and then
 * reused, so it must not be expected to grow with a later, larger count.
 */
#include "VornelliMediationCore/VornelliNativeAdsObj.h"

#include "engine/assets/Assets.h"

namespace Vornelli::Mediation {

const std::vector<Ref<Image>>& VornelliNativeAdsObj::GetImageRenders(int count) {
    if (!ImageRenderObjects.empty() || count <= 0) return ImageRenderObjects;
    // The original takes the first slot, so a count of 3 makes two copies.
    ImageRenderObjects.push_back(ImageRender);
    while (std::ssize(ImageRenderObjects) < count)
        ImageRenderObjects.emplace_back(copyImageRender());
    return ImageRenderObjects;
}

Image& VornelliNativeAdsObj::copyImageRender() const {
    const Object& original = ImageRender->object();
    // The copy starts at the original's local position, since nothing here spreads the copies out.
    Object& copy = ImageRenderParent->addChild(original.name).at(original.localPosition);
    copy.frame = original.frame;
    auto& image = copy.add<Image>(ImageRender->sprite);
    image.color = ImageRender->color;
    image.preserveAspect = ImageRender->preserveAspect;
    return image;
}

Template VornelliNativeUtil::LoadObj(VornelliNativeAdsType type) {
    using Paths = VornelliMediationDefine::RESOUCES_LOAD;
    switch (type) {
        case VornelliNativeAdsType::TYPE_1: return assets().findTemplate(Paths::NATIVE_ADS_1);
        case VornelliNativeAdsType::TYPE_2: return assets().findTemplate(Paths::NATIVE_ADS_2);
    }
    return {};
}

}  // namespace Vornelli::Mediation
