#pragma once

#include <deque>

#include "core/Game.h"
#include "engine/input/Handlers.h"

namespace poyorin {

class field_coinBox;
class FlyingCoin;
class Pool;

/// Coins that wait for a tap. They are in the save from the moment they are earned, and reach the
/// counter when they are collected.
class CoinHoard : public Component, public TapHandler {
public:
    Ref<Pool> coinPool;
    Template coin;
    /// The most coins that lie here, whatever they stand for; new ones replace the oldest.
    int capacity = 0;

    /// Earned and not yet tapped.
    int totalPrice() const { return totalPrice_; }
    /// Earned and not yet on the counter.
    std::int64_t unpaid() const;

protected:
    void onCreate() override;

    void earn(int price);
    /// Sends the coins flying, and their amount to the counter when they get there.
    void collect();

    /// The box that has the coins' pictures and knows the counter.
    virtual field_coinBox& till() = 0;
    /// Puts a new coin in its place. `isFirst` among the coins of its value in this payment.
    virtual void place(FlyingCoin& added, bool isFirst) = 0;
    /// From 0 when no coin lies here to 1 at `capacity`.
    float fullness() const { return float(lying_.size()) / float(capacity); }

private:
    FlyingCoin& takeCoin();

    int totalPrice_ = 0;
    /// Amounts in the air, oldest first.
    std::deque<int> showPriceAry;
    std::deque<Ref<FlyingCoin>> lying_;
};

}  // namespace poyorin
