/*
 * Keeps a plate's portion count apart from its look. `eat` lowers the count when a guest is
 * called, while the empty picture waits for `showEmptyFood`. Only a plate shown empty accepts a
 * refill.
 */
#include "field/tables/field_food.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/sound/soundManager.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/SpriteRenderer.h"

namespace poyorin {
namespace {

const FoodRow& row(int foodID) {
    return dataManager::instance->foodState->row(foodID);
}

}  // namespace

int field_food::Money() const {
    return row(foodID).money;
}

SpriteRef field_food::Food() const {
    return dataManager::instance->loadSprite(contentsType::food, row(foodID).foodImgName);
}

bool field_food::isShownEmpty() const {
    return anim->getBool("startMove");
}

void field_food::setFoodID(int id) {
    foodID = id;
    if (!object().isActive()) return;
    render->sprite = Food();
    showEmptyFood(true);
}

void field_food::showEmptyFood(bool isLoad) {
    if (hasFood()) return;
    anim->setBool("startMove", true);
    countion->setActive(true);
    render->sprite =
        dataManager::instance->loadSprite(contentsType::food, row(foodID).foodEmptyImg);
    // Listeners count empty plates through `isShownEmpty`, so "startMove" has to be set before
    // they are called.
    emptyFoodEvent();
    if (isLoad) return;
    dataManager::instance->checkLevelUp(levelDataGoal::food, 1, true);
    gameManager::instance->tutorial(tutorialType::noGohan, 0);
}

void field_food::clcikFood(int foodCount) {
    if (foodCount <= 0 || !isShownEmpty()) return;
    countion->setActive(false);
    anim->setBool("startMove", false);
    nowEatCount = foodCount;
    render->sprite = Food();
    userClick();
}

bool field_food::eat() {
    // From 2 portions the calls return true, then false; a bare plate stays at 0 and returns false
    // too.
    if (hasFood()) --nowEatCount;
    return hasFood();
}

void field_food::onTap() {
    if (isShownEmpty()) soundManager::instance->PlaySe("table", soundManger_clipState::SE_PRELOAD);
    clcikFood(fullPortions);
}

}  // namespace poyorin
