#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// A screen filter: it washes the picture towards `color` by its "_Strength", from 0 to 1.
class Material {
public:
    Color color;

    /// The id under which a named property is set; the same in every run.
    static int propertyId(std::string_view name);
    void setFloat(int id, float value) { floats_[id] = value; }
    float getFloat(int id) const;

private:
    std::map<int, float> floats_;
};

/// Passes every finished frame through a material while it is enabled.
class PostEffect : public Component {
public:
    Material filterMat;

    void apply(Painter& painter) const;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
