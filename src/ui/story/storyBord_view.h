#pragma once

#include "core/Game.h"
#include "engine/graphics/Sprite.h"
#include "ui/dialog/AndroidBackBtn.h"

namespace poyorin {

class storyBord;
class storyBord_contents;

/// Turns the pages of a story. Page numbers are rows of the story table.
class storyBord_view : public Component, public IAndroidBackBtn {
public:
    Ref<storyBord_contents> storyContentsTitle;
    /// The first shows every page after the title.
    std::vector<Ref<storyBord_contents>> storyContents;
    /// An inactive object that parks the holder that is not in use.
    Ref<Object> pool;
    Ref<Button> nextBtn;
    Ref<Button> previousBtn;
    /// Reads "3 / 8". Its parent is hidden on the title page.
    Ref<Text> pageNumber;
    Ref<poyorin::storyBord> storyBord;

    static void playOpeningMusic(int storyID);

    /// Shows the title page. False when the table has no such story.
    bool setStoryAndShow(int storyID);
    /// Turns `num` pages on, or back when it is negative.
    void pagerBtn(int num);
    /// The back key: a page back, and from the title page out.
    void Close() override;

private:
    void onCreate() override;
    void onEnable() override { AndroidBackBtn::Add(this); }
    void onUpdate() override;
    void onDisable() override;

    void contentsDirection(int page);
    void bringOut(Object& holder);
    SpriteRef pictureOf(int page) const;
    void followSpecialMusic() const;
    void updateButtons() const;
    /// How many pages lie between the title and the one that is shown.
    int ifSpecialStoryCount() const { return pageCounter - startKey; }

    int pageCounter = 0;
    int startKey = -1;
    int maxPage = 0;
    /// The reader has been to the last page.
    bool finishShow = false;
    /// Those of the pages before and after, kept decoded so that a page turns at once.
    std::vector<SpriteRef> nearbyPictures_;
};

}  // namespace poyorin
