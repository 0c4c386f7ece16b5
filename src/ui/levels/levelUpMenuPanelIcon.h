#pragma once

#include "core/data/tables.h"

namespace poyorin {

/// One goal on a level's page.
class levelUpMenuPanelIcon : public Component {
public:
    Ref<Object> inner;
    Ref<Image> ItemSprite;
    /// What the goal is about, what it asks for, and how many are still missing.
    Ref<Text> whoTxt;
    Ref<Text> howTxt;
    Ref<Text> howCountTxt;
    /// The reward, and the line that holds it.
    std::vector<Ref<Text>> clearTxt;
    Ref<Object> footer;
    /// Plays "showSmallClear". It has an object of its own, which goes once the goal is cleared.
    Ref<Animator> anim;
    Ref<Object> completeObj;
    Event<> finishEvent;

    /// Writes the goal out; a "?" stands for its number unless it is `shown`.
    void contentsDefaultLoad(const LevelRow& row, bool shown) const;
    /// Shows how many are missing, and returns that.
    int updateTxtCount(const LevelRow& row) const;
    /// Marks the goal as cleared, with no animation.
    void showSateClearSmallGoal() const;
    /// The clear animation calls this at its end.
    void finishAnime() const;

private:
    void setSmallGoalTxt(const LevelRow& row, const std::string& count) const;
};

}  // namespace poyorin
