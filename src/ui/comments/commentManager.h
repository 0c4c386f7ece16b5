#pragma once

#include "VornelliLangManager/loaders/langResoucesLoader.h"
#include "core/Game.h"
#include "core/enums.h"
#include "ui/comments/commentTables.h"

namespace poyorin {

class nikonikoText;

enum class commentSheetName { hanyou, story, defaultTolk, aisatsu, danmaku };
enum class commentSheetName_maltiple { poyorin, items };

/// Decides what the characters say in the ticker, and when.
class commentManager : public Component {
public:
    static inline Ref<commentManager> instance;

    std::vector<SpriteRef> sprites;
    std::vector<Color> txtColor;
    Ref<poyorin::nikonikoText> nikonikoText;
    /// Set this through `setActive`.
    bool onComment = true;

    /// Remarks on content that has just been unlocked.
    void newEvent(contentsType type, int idx);
    /// Only `buyItem` looks at `contentType`, and only it and `setItem` at `itemId`.
    void showEvent(commentEvent type, contentsType contentType = {}, int itemId = -1);
    void setAndShowTxt(const std::string& txt, int colorIndex = 0, SpriteRef sprite = nullptr);
    static void completeAllCHARA();
    static void completeAllStage();

    /// Starts the small talk and the greetings, which wait for the end of the tutorial.
    void loopStart();
    /// Switches comments on or off, and stores the choice.
    void setActive(bool isShow);

private:
    using Row = poyorin::comment::Param;

    void onCreate() override;
    void onStart() override;
    void onPause(bool paused) override;

    void openApp();
    void loopSetUp();
    void aisatsuSetUp();
    void newIconEvent(contentsType type, int idx, bool isShow);
    void talkAboutLastStory();
    void hintLater(contentsType type, int idx);
    void announce(const std::string& name, int generalId);
    void congratulate(int times);

    /// Picks from the group of that id, or from the whole sheet for -1.
    void showComment(commentSheetName sheet, int id, int times = 1);
    void showComment_string(std::string_view sheetName, int id, int times = 1);
    void showComment_maltiple(commentSheetName_maltiple sheet, int id);
    /// Says the lines of a row, up to the first empty one, each in its colour and with its icon.
    void showLines(const poyorin::comment_maltiple::Param& row);
    /// A row of the general sheet, to be joined with a name or a number.
    Row generalRow(int id) const;
    /// Says `lead` and the row's text as one comment.
    void show(const Row& row, const std::string& lead = "");
    SpriteRef icon(int index) const;

    Vornelli::lang::langResoucesLoader<poyorin::comment> commentLoader{"comment"};
    Vornelli::lang::langResoucesLoader<poyorin::comment_maltiple> commentMaltipleLoader{
        "commentMaltiple"};
    std::shared_ptr<const poyorin::comment> comment;
    std::shared_ptr<const poyorin::comment_maltiple> comment_maltiple;
    int lastSeeStory = -1;
    bool isLooping_ = false;
};

}  // namespace poyorin
