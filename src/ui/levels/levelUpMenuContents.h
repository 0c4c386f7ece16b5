#pragma once

#include "ui/levels/levelUpMenuPanelIcon.h"

namespace poyorin {

/// The page of one level.
class levelUpMenuContents : public Component {
public:
    Ref<Image> bg;
    /// The level's rewards. The parent of each text is hidden when it has nothing to say.
    std::vector<Ref<Text>> completeTxt;
    std::vector<Ref<levelUpMenuPanelIcon>> contetns;
    /// The tens and the ones of the level's number.
    std::vector<Ref<Image>> numSprite;

    /// Fills in all but the goals, and hides the slots from `goalCount` on.
    void setLevel(int number, const LevelRow& closingRow, int goalCount) const;
};

}  // namespace poyorin
