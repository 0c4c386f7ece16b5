/*
 * Fills the screen with a material's colour, and lists effects in a roster while they are enabled.
 */
#include "engine/graphics/PostEffect.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Roster.h"

namespace engine {

int Material::propertyId(std::string_view name) {
    return int(std::hash<std::string_view>()(name));
}

float Material::getFloat(int id) const {
    const auto found = floats_.find(id);
    return found == floats_.end() ? 0 : found->second;
}

void PostEffect::apply(Painter& painter) const {
    // A strength that was never set reads as 0, which makes the fill clear, and the painter then
    // draws nothing.
    const float strength = filterMat.getFloat(Material::propertyId("_Strength"));
    painter.fill(screenRect, filterMat.color.withAlpha(strength));
}

void PostEffect::onEnable() {
    Roster<PostEffect>::join(*this);
}

void PostEffect::onDisable() {
    Roster<PostEffect>::leave(*this);
}

}  // namespace engine
