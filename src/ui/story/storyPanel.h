#pragma once

#include "core/enums.h"
#include "ui/menu/menuPanel.h"

namespace poyorin {

class menuPanelIcons;
class storyBord;
class storyPanelIcons;

/// The list of stories. It also opens the comic viewer, whether the list is shown or not.
class storyPanel : public menuPanel {
public:
    Ref<Object> inner;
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
    void myOnEnable();
    void newIconEvent(contentsType kind, int id, bool isShow);
    void clickIcon(const menuPanelIcons& icon);
    void unlockIcon(int id, bool isNew);
    Routine fadeToStory(int storyID);

    bool isNewStory = false;
    Routine fade_;
};

}  // namespace poyorin
