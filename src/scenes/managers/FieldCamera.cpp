/*
 * Sets up the field's camera and its pan and zoom control from the layout asset. The data goes
 * from JSON into `CameraLayout`, and from there into the two components. The control is then
 * handed to the goods managers found in the scene, so these must exist before `buildFieldCamera`
 * runs, as one added later isn't reached.
 */
#include "scenes/managers/FieldCamera.h"

#include "engine/assets/Json.h"
#include "engine/graphics/Camera.h"
#include "field/camera/field_cameraDandP.h"
#include "field/toys/field_itemManagerFor2.h"

namespace poyorin {
namespace {

struct CameraLayout {
    Color groundColour;
    float startSize = 0;
    float minZoom = 0;
    float zoomBoundsRange = 0;
    float moveBoundsRange = 0;
    /// By field size.
    std::vector<float> maxZoomLimit;
    // By field size too, and its last entry is likewise taken as the starting value.
    std::vector<MoveArea> moveAreaLimit;
};

// `at` throws on a missing key, so an incomplete layout fails here instead of leaving zeros.
void from_json(const Json& field, CameraLayout& layout) {
    field.at("groundColour").get_to(layout.groundColour);
    const Json& camera = field.at("camera");
    camera.at("startSize").get_to(layout.startSize);
    camera.at("minZoom").get_to(layout.minZoom);
    camera.at("zoomBoundsRange").get_to(layout.zoomBoundsRange);
    camera.at("moveBoundsRange").get_to(layout.moveBoundsRange);
    camera.at("maxZoomLimit").get_to(layout.maxZoomLimit);
    for (const Json& sides : camera.at("moveAreaLimit")) {
        layout.moveAreaLimit.push_back({sides.at(0), sides.at(1), sides.at(2), sides.at(3)});
    }
}

// Shortens the list it reads from: {5, 7, 9} returns 9 and becomes {5, 7}. On an empty list the
// index wraps round to a huge number and `at` throws.
template <class T>
T takeLast(std::vector<T>& list) {
    const T last = list.at(list.size() - 1);
    list.pop_back();
    return last;
}

}  // namespace

void buildFieldCamera(Object& scene) {
    const auto layout = assets().requiredData<CameraLayout>("scenes/fieldLayout");
    Object& object = scene.addChild("camera");
    auto& camera = object.add<Camera>();
    camera.background = layout->groundColour;
    camera.orthographicSize = layout->startSize;

    auto& control = object.add<field_cameraDandP>();
    control.cam = camera;
    control.minZoom = layout->minZoom;
    control.zoomBoundsRange = layout->zoomBoundsRange;
    control.moveBoundsRange = layout->moveBoundsRange;
    control.maxZoomLimit = layout->maxZoomLimit;
    control.moveAreaLimit = layout->moveAreaLimit;
    // Works on the control's own copies, so the loaded layout stays whole, while both limit lists
    // end up one entry shorter than in the asset.
    control.maxZoom = takeLast(control.maxZoomLimit);
    control.moveArea = takeLast(control.moveAreaLimit);
    for (const auto& goods : scene.getAllBelow<field_itemManagerFor2>()) {
        goods->zoomAndMoveManager = control;
    }
}

}  // namespace poyorin
