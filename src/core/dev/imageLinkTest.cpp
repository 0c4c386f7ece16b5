/*
 * Goes through the story table at the start, tries to load each page's picture, and reports the
 * numbers checked and missing.
 */
#include "core/dev/imageLinkTest.h"

#include "core/data/dataManager.h"
#include "engine/widgets/Text.h"

namespace poyorin {

void imageLinkTest::onStart() {
    logInfo("STORY IMG TEST -----------------");
    if (!mainStory) {
        logError("There is no story table to check");
        if (summary) summary->text = "There is no story table to check";
        return;
    }
    int checked = 0;
    int missing = 0;
    for (const StoryRow& page : mainStory->param) {
        // Only the picture before is remembered, so A, A, B, A counts as three checks.
        if (page.imgName.empty() || page.imgName == CurrentImgName) continue;
        CurrentImgName = page.imgName;
        ++checked;
        if (!dataManager::loadSprite(contentsType::story, CurrentImgName)) ++missing;
        logInfo("{}", CurrentImgName);
    }
    if (summary) summary->text = fmt::format("{} story pictures, {} missing", checked, missing);
}

}  // namespace poyorin
