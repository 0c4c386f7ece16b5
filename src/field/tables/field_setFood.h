#pragma once

#include "core/Game.h"

namespace poyorin {

class chara;
class field_chikuwa;
class field_table;

/// Manages the tables: how many are in use, what they serve, and whose turn it is.
class field_setFood : public Component {
public:
    /// Every table of the scene; the first `saveData.tableCount` are in use.
    std::vector<Ref<field_table>> table;
    Ref<field_chikuwa> chikuwa;

    /// With `isSave` the count also goes to the level goal.
    void setTable(int count, bool isSave);
    /// Meals in progress end at once and are paid as the new food.
    void setFood(int foodID);
    /// Notes the portions that are left in the save.
    void save();
    /// Settles the meals of the time away, at once, so that no pause can come in between.
    void load();
    std::vector<int> getHasCharaID() const;

    /// Empty plates among those in use.
    int nowEmptyFood() const;
    void emtyFoodEvet();
    /// Queues the serving routine of the table at `position`.
    void stockClickFoodCorutine(Routine routine, Vec2 position);
    /// Frees the seat of a character that is taken off the field unfed.
    void releaseSeatOf(const chara& guest);

private:
    struct Order {
        Routine serving;
        Vec2 position;
    };

    void onCreate() override;
    void onStart() override;
    void onPause(bool paused) override;

    std::vector<Ref<field_table>> tablesInUse() const;
    Routine serveOrders();
    void cancelOrders();
    void reportAllEmpty();

    std::vector<Order> clickStockRoutines;
    Routine clickStockRunner;
    /// The mascot was told that every plate is empty.
    bool EmptyFood = false;
    /// Until the plates are filled from the save, they are shown empty without having run out.
    bool isSettingUp_ = true;
};

}  // namespace poyorin
