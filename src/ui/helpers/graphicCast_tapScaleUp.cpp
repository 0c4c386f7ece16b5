/*
 * Adds a child that becomes the button's target graphic; a 40 by 40 button with a scale of {2,
 * 1.5} gets an area of 80 by 60.
 */
#include "ui/helpers/graphicCast_tapScaleUp.h"

#include "engine/widgets/Button.h"

namespace poyorin {

void graphicCast_tapScaleUp::ExtendSize(Button& button, Vec2 scale, Vec2 pivot) {
    Object& owner = button.object();
    Object& area = owner.addChild("GraphicCast").anchored(owner.frame.pivot);
    area.sized(owner.rect().size() * scale).frame.pivot = pivot;
    button.targetGraphic = area.add<GraphicCast>();
}

}  // namespace poyorin
