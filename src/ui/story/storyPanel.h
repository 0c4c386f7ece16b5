#pragma once

#include "core/enums.h"
#include "ui/menu/menuPanel.h"
#include "ui/menu/menuPanelIcons.h"

namespace poyorin {

class storyBord;

class storyPanelIcons : public menuPanelIcons {};

/// The list of stories. It also opens the comic viewer, whether the list is shown or not.
class storyPanel : public menuPanel {
public:
    Ref<PanelInner> inner;
    Ref<poyorin::storyBord> storyBord;
    /// By story id.
    std::vector<Ref<storyPanelIcons>> icons;
    Ref<Text> getStoryCount;
    Ref<Text> totalStoryCount;
    Ref<Graphic> blackView;

    /// Fades over to the title page of a story.
    void showStory(int storyID);
    void close() override;

private:
    void onCreate() override;
    void onUpdate() override;
    void myOnEnable();
    void countStory();
    void newIconEvent(contentsType kind, int id, bool isShow);
    void clickIcon(menuPanelIcons& icon) { showStory(icon.myID); }
    void unlockIcon(int id, bool isNew) const;
    Routine fadeToStory(int storyID);

    bool isNewStory = false;
    /// The list was opened, and its closing has not been reported to the level yet.
    bool isCountDue_ = false;
    Routine fade_;
};

}  // namespace poyorin
