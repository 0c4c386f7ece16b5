#pragma once

#include "field/camera/pichAndDragAndTap.h"

namespace poyorin {

/// The field's camera: its limits follow the size of the field, and it keeps still while the
/// interface is in use.
class field_cameraDandP : public pichAndDragAndTap {
public:
    using moveList = MoveArea;

    /// By field size. `maxZoom` and `moveArea` as built are those of the last, and get appended.
    std::vector<float> maxZoomLimit;
    std::vector<moveList> moveAreaLimit;

    /// Takes the limits of this field size.
    void moveAndMaxZoom(int moveAreaAndMaxZoomLimit);
    /// Holds the camera still for a moment, for a control that is tapped in quick succession.
    void tapAddChara(bool isTap);

private:
    void onCreate() override;
    void myUpdate() override;

    Routine hold_;
};

}  // namespace poyorin
