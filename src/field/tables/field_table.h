#pragma once

#include "core/Game.h"

namespace poyorin {

class field_eat;
class field_food;
class field_setFood;

/// A table: one plate and the seats around it.
class field_table : public Component {
public:
    std::vector<Ref<field_eat>> eatPos;
    Ref<field_food> foodscript;
    Ref<field_setFood> setFoodManager;

    void setFood(int foodID);
    /// Cuts the meals in progress short.
    void nextMoveChara();
    /// Switch the seats' ways in, and their ways to the indoor toys.
    void changeTableCount_before(bool isTransit);
    void changeTableCount(bool isTransit);
    int getEatCount() const;
    void loadEatAddCoin(int count);
    void loadSetFoodCount(int count);
    /// The kinds of its guests, but for the first character.
    std::vector<int> getHasCharaID() const;

    /// Asks for its turn to be served.
    void userClickFood();
    /// Does that when there is food, and tells whether there is.
    bool ifHasFoodAddCorutine();
    /// Calls guests until every portion has one.
    Routine setCharaToPos();
    /// One attempt at that; true when it is done.
    bool setChara();

    /// Settle up to `max` meals of the time away and return how many: the first from the portions
    /// on the plate, the second those in progress.
    int destroyCharaAndEatFood(int max);
    int destroyIfHasCharaCharaAndEatFood(int max);

private:
    void onCreate() override;

    /// The seats that have called a guest to this helping.
    std::vector<bool> eatPosComplete;
};

}  // namespace poyorin
