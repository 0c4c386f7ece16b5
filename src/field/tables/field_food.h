#pragma once

#include "core/Game.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Handlers.h"

namespace poyorin {

/// A table's plate. Its last portion stays in sight until it has been eaten; then the plate is
/// shown empty, and a tap refills it.
class field_food : public Component, public TapHandler {
public:
    static constexpr int fullPortions = 2;

    Ref<SpriteRenderer> render;
    /// The mark over an empty plate.
    Ref<Object> countion;
    /// Its "startMove" is true while the plate is shown empty.
    Ref<Animator> anim;

    Event<> userClick;
    Event<> emptyFoodEvent;

    /// What a meal pays.
    int Money() const;
    SpriteRef Food() const;
    /// Portions that nobody has been called to.
    int getEatCount() const { return nowEatCount; }
    bool hasFood() const { return nowEatCount > 0; }
    bool isShownEmpty() const;

    void setFoodID(int id);
    /// Does nothing while there is food. Unless `isLoad`, the plate counts as eaten up.
    void showEmptyFood(bool isLoad);
    /// Refills a plate that is shown empty.
    void clcikFood(int foodCount);
    void setFoodCount(int foodCount) { clcikFood(std::min(foodCount, fullPortions)); }
    /// Takes a portion if there is one, and tells whether another is left.
    bool eat();

private:
    void onEnable() override { setFoodID(foodID); }
    void onTap() override;

    int foodID = 0;
    int nowEatCount = 0;
};

}  // namespace poyorin
