#pragma once

#include "core/Game.h"

namespace poyorin {

class test_Spownitem;

/// Shows the first character on every toy, one to each child that is tagged "item".
class testAnimManager : public Component {
public:
    Template toyTemplate;

protected:
    void onCreate() override;
    void collectPositions();
    void show(std::size_t position, int itemID, int charaID);

    std::vector<Ref<test_Spownitem>> positions;
};

/// Shows each of `charas` on a toy that it plays with.
class testAnimManager_rea : public testAnimManager {
public:
    std::vector<int> charas;

    /// The first toy that draws this character; 0, and an error in the log, when none does.
    static int checkCharaItem(int charaID);

private:
    void onCreate() override;
};

}  // namespace poyorin
