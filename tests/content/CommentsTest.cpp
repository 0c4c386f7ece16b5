
/*
 * Checks the comment tables against the tables they talk about and against the widgets that show
 * them. The helpers reduce a sheet to the ids of its row groups, which the tests compare with
 * expected id lists, or flatten the three tables into single lines. Those lines are then measured
 * in the ticker's real text widget in each language.
 */
#include "content/ContentTest.h"
#include "engine/widgets/Text.h"
#include "scenes/comments/Comments.h"
#include "ui/comments/commentManager.h"
#include "ui/comments/nikonikoText.h"

namespace poyorin {
namespace {

using Row = comment::Param;

class CommentsTest : public ContentTest {
protected:
    // Finds a sheet by name and throws when there is none, so a misspelt name cannot pass as an
    // empty sheet.
    template <class Table = comment>
    static auto sheet(const std::string& name, const std::string& target = "comment") {
        for (const auto& each : table<Table>(target).sheets) {
            // The rows are copied out, because the loaded table lives only as long as this call.
            if (each.name == name) return each.list;
        }
        throw std::runtime_error("There is no sheet " + name);
    }

    /// The id of each group of neighbouring rows.
    template <class Rows>
    static std::vector<int> groupIds(const Rows& rows) {
        std::vector<int> ids;
        for (const auto& row : rows) {
            // Only neighbours are merged: ids 0, 0, 1, 1, 0 give 0, 1, 0. A group that is split in
            // two therefore shows up twice and fails the comparison.
            if (ids.empty() || ids.back() != row.id) ids.push_back(row.id);
        }
        return ids;
    }

    // The ids from 0 up to but not including `count`: 3 gives 0, 1, 2.
    static std::vector<int> idsBelow(std::size_t count) {
        std::vector<int> ids;
        while (ids.size() < count) ids.push_back(int(ids.size()));
        return ids;
    }

    /// The lines of all three tables, one to a row.
    static std::vector<Row> allLines() {
        std::vector<Row> lines;
        for (const auto& each : table<comment>("comment").sheets) {
            lines.insert(lines.end(), each.list.begin(), each.list.end());
        }
        auto longRows = table<comment_tutorial>("commentTutorial").param;
        for (const auto& each : table<comment_maltiple>("commentMaltiple").sheets) {
            longRows.insert(longRows.end(), each.list.begin(), each.list.end());
        }
        for (const auto& row : longRows) {
            for (std::size_t i = 0; i < row.comment.size(); ++i) {
                // Colour and icon lists run parallel to the texts. `at` throws if either is
                // shorter than the list of texts.
                lines.push_back(
                    {row.id, row.comment[i], row.commentChara.at(i), row.commentImg.at(i)});
            }
        }
        return lines;
    }
};

// The order of the groups counts as well as their presence. The general sheet has no ids 10 and
// 11, and the last three comparisons tie the number of groups to the stories, characters and toys,
// so adding one of those calls for a new group here.
TEST_F(CommentsTest, EverythingThatIsTalkedAboutHasItsRow) {
    EXPECT_THAT(groupIds(sheet("hanyou")),
                testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18));
    EXPECT_EQ(groupIds(sheet("aisatsu")), idsBelow(8));
    EXPECT_EQ(groupIds(sheet("story")), groupIds(table<poyorin_main>("story").param));
    EXPECT_EQ(groupIds(sheet<comment_maltiple>("poyorin", "commentMaltiple")),
              idsBelow(table<status_chara>("chara").param.size()));
    EXPECT_EQ(groupIds(sheet<comment_maltiple>("items", "commentMaltiple")),
              idsBelow(table<status_item>("item").param.size()));
    EXPECT_GE(sheet("defaultTolk").size(), 30);
}

TEST_F(CommentsTest, SheetsThatArePickedAtRandomHaveIdsEqualToPositions) {
    for (const char* name : {"defaultTolk", "kawaiiPoyorin", "omedetou"}) {
        const auto rows = sheet(name);
        // An empty sheet would match an empty id list in the next check, so it is ruled out first.
        EXPECT_FALSE(rows.empty()) << name;
        // Comparing with the row count also catches repeated ids: 0, 1, 1, 2 shrinks to 0, 1, 2
        // and fails against 0, 1, 2, 3.
        EXPECT_EQ(groupIds(rows), idsBelow(rows.size())) << name;
    }
}

TEST_F(CommentsTest, MarkersStandOnlyWhereTheyAreReplaced) {
    inEveryLanguage([] {
        for (const Row& row : sheet("hanyou")) {
            const auto marker = row.comment.find("---");
            EXPECT_EQ(marker != std::string::npos, row.id == 5 || row.id == 6) << row.comment;
            // The first and last match coincide only if there is at most one marker; without any,
            // both are npos.
            EXPECT_EQ(marker, row.comment.rfind("---")) << row.comment;
        }
        // A row that named one of these sheets from within would be replaced for ever.
        for (const char* name : {"kawaiiPoyorin", "omedetou"}) {
            for (const Row& row : sheet(name)) {
                EXPECT_THAT(row.comment,
                            testing::Not(testing::ContainsRegex("kawaiiPoyorin|omedetou")));
            }
        }
    });
}

TEST_F(CommentsTest, EveryCommentHasItsColourAndIconAndFitsTheTicker) {
    // Left inactive, as the manager needs the rest of the field scene.
    Object& built = newObject().hidden();
    buildComments(built);
    const commentManager& manager = *built.getBelow<commentManager>();
    // One text widget made from the ticker's own line template measures each line, so font and
    // size are those of the game.
    Text& text = *instantiate(manager.nikonikoText->lineTemplate).getBelow<Text>();

    inEveryLanguage([&] {
        // The lines are loaded inside the callback, since the tables depend on the language just
        // picked.
        for (const Row& line : allLines()) {
            SCOPED_TRACE(line.comment);
            EXPECT_TRUE(hasIndex(manager.txtColor, line.commentChara));
            // A negative index stands for no icon.
            EXPECT_TRUE(line.commentImg < 0 || hasIndex(manager.sprites, line.commentImg));
            text.text = line.comment;
            // The icon's width is added even for lines without an icon, which makes the check
            // slightly stricter for them.
            EXPECT_LE(text.preferredSize().x + nikonikoTextLine::iconWidth, screenSize.x);
            EXPECT_LE(text.preferredSize().y, nikonikoText::laneGap(screenSize.y));
        }
    });
}

}  // namespace
}  // namespace poyorin
