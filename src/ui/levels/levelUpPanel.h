#pragma once

#include <deque>

#include "VornelliLangManager/loaders/langSpritesAryLoader.h"
#include "ui/menu/menuPanel.h"

namespace poyorin {

class levelUpMenuContents;
class levelUpMenuPanelIcon;
class levelUpPopUp;
class popUp;
class field_itemManager;

/// The goals of every level, a page each. It opens by itself to tick off a goal that was reached,
/// and closing it brings the pop-up of a completed level.
class levelUpPanel : public menuPanel {
public:
    std::vector<Ref<levelUpMenuContents>> LevelIcons;
    Ref<Text> nowCountTxt;
    Ref<Text> totalCountTxt;
    Ref<ScrollView> scrollRect;
    Ref<poyorin::levelUpPopUp> levelUpPopUp;
    /// The store's card and the placing of toys, which come first while the tutorial runs.
    Ref<poyorin::popUp> placeCard;
    Ref<field_itemManager> itemManager;

    void close() override;
    void myOnEnable();
    void myOnDisable();
    void scrollToPos(int page) const;

private:
    void onCreate() override;
    void onUpdate() override { clearNextGoal(); }

    void fillPages() const;
    /// Brings the numbers of a level's goals up to date, given its first row.
    void updateCounts(int firstRow) const;
    /// Null when the pages have no room for that row of the level table.
    Ref<levelUpMenuPanelIcon> slotOf(int row) const;
    Routine revealPages();

    void levelStateEvent(levelDataGoal goal, int index);
    void levelUpEvent(levelUpState state, int completeIndex);
    bool isCovered() const;
    /// The tutorial has asked the player to place a toy, and that is not yet answered.
    bool isPlacingInTutorial() const;
    void clearNextGoal();
    /// Starts the animation that ticks a goal off.
    void clearState(levelUpMenuPanelIcon& slot);
    void finishClear();
    Routine closeUnlessScrolled();

    /// The page of the level in progress, and its first row in the level table.
    int lastWrapIndex = 0;
    int startLevelAry = 0;
    /// A goal is being ticked off.
    bool isAnime = false;
    /// The panel that was open when the goal was reached.
    panelName currentPanel = panelName::empty;
    Routine closeWaitCorutine;
    float oneWrapSize = 0;
    Vec2 scrollRectContentsOriginalPos;
    std::vector<SpriteRef> LevelIconsBg;
    Vornelli::lang::langSpritesAryLoader langLoader{LevelIconsBg};

    /// The rows of the goals that have yet to be ticked off, the one that is playing first.
    std::deque<int> reached_;
    /// The back key closed the panel on them.
    bool isPutAside_ = false;
};

/// Sits on the panel's `wrap` and tells it when that is shown and hidden.
class levelPanel_Inner : public Component {
public:
    Ref<levelUpPanel> wrap;

private:
    void onEnable() override { wrap->myOnEnable(); }
    void onDisable() override;
};

}  // namespace poyorin
