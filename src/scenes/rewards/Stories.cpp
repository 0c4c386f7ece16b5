/*
 * Builds the list of 21 stories and the viewer that shows a story as a comic. The list gets
 * references to the viewer's board and to a dark cover, which share a canvas of their own. The
 * board leads to the pager, and the pager to page holders that are kept in a hidden pool. A title
 * page and an ordinary page use the same holder type, so both are reached through the same fields.
 * gameManager has to be in the scene already, as it is handed the finished list.
 */
#include "core/gameManager.h"
#include "scenes/panels/PanelKit.h"
#include "scenes/panels/PanelLines.h"
#include "scenes/rewards/Festive.h"
#include "scenes/rewards/Rewards.h"
#include "ui/story/storyBord.h"
#include "ui/story/storyBord_contents.h"
#include "ui/story/storyBord_view.h"
#include "ui/story/storyPanel.h"

namespace poyorin {
namespace {

constexpr int storyCount = 21;

storyPanelIcons& addStoryIcon(Object& grid, int id, Vec2 size) {
    auto& icon = kit::cell<storyPanelIcons>(grid, fmt::format("story{}", id), size, 28);
    Text& number = kit::label(icon.object(), "number", {60, 32}, 24);
    // Ids count from 0, while the numbers on the icons run from 1 to 21.
    number.text = withThousands(id + 1);
    number.object().anchored(anchor::bottom).at(0, 27);
    return icon;
}

storyPanel& addStoryList(Object& scene) {
    constexpr Vec2 cellSize{142, 168};
    auto& panel = kit::panelHolder(scene, "stories").add<storyPanel>();
    Object& window = kit::panelFrame(panel, panelName::story, panelLine::stories);
    panel.inner = panel.wrap->get<PanelInner>();
    kit::bunting(window);
    const kit::Tally tally = kit::tally(window, "stories");
    panel.getStoryCount = tally.count;
    panel.totalStoryCount = tally.total;

    Object& grid = window.addChild("grid").at(0, -28);
    // Seven columns make three full rows of the 21 stories, 7 * 142 + 6 * 14 = 1078 wide.
    grid.add<GridLayout>(7, cellSize, Vec2{14, 12});
    for (int id = 0; id < storyCount; ++id) {
        panel.icons.emplace_back(addStoryIcon(grid, id, cellSize));
    }
    return panel;
}

// Puts the text component on the object that encloses the label, and points it at the label.
storyBord_text& carries(Object& holder, Text& text) {
    auto& result = holder.add<storyBord_text>();
    result.storyTxt = text;
    return result;
}

balloonStatus addBalloon(Object& page, const std::string& kind, int place) {
    Object& wrap = page.addChild(kind).sized(420, 170).hidden();
    // Places 0 to 3 give x = -330, -110, 110 and 330.
    wrap.at(-330 + 220 * float(place), 250);
    kit::popsIn(wrap);
    // `kind` names both the object and its picture, so a new kind needs a picture of that name
    // under "story/viewer/".
    Object& shape = kit::picture(wrap, "shape", "story/viewer/" + kind).object();
    Text& text = kit::label(wrap, "text", {350, 124}, 26);
    text.object().at(0, 3);
    return {wrap, carries(wrap, text), shape};
}

storyBord_contents& addPageHolder(Object& pool) {
    Object& page = pool.addChild("page").stretched();
    auto& holder = page.add<storyBord_contents>();
    // Goes in first, so that the balloons and the narration are drawn over it.
    holder.img = kit::pictureFrame(page, "picture", screenSize);
    // The order fixes the indices: speech balloons take 0 to 3 and shouts 4 to 7, so the shout at
    // place 2 is number 6.
    for (const char* kind : {"speech", "shout"}) {
        for (int place = 0; place < 4; ++place) {
            holder.balloons.push_back(addBalloon(page, kind, place));
        }
    }

    Object& strip = kit::box(page, "narration", "card", {1000, 96}).object().at(0, -290).hidden();
    Text& text = kit::label(strip, "text", {950, 84}, 26);
    text.object().at(0, kit::lip);
    holder.narationTxt = carries(strip, text);
    return holder;
}

storyBord_contents& addTitleHolder(Object& pool) {
    Object& page = pool.addChild("titlePage").stretched();
    auto& holder = page.add<storyBord_contents>();
    kit::picture(page, "paper", "story/viewer/title");
    kit::picture(page, "bunting", "festive/bunting").object().sized(1280, 78).docked(anchor::top);

    Object& photo = kit::box(page, "photo", "cardWhite", {616, 372}).object().at(0, -66);
    holder.img = kit::pictureFrame(photo, "picture", {576, 324});
    holder.img->object().at(0, kit::lip);

    Text& title = kit::ribbon(page, {0, 190});
    Object& ribbon = *title.object().parent();
    // The title stands in as the one balloon of this page, with the ribbon as both its wrap and
    // its shape, so it can be filled like any other balloon.
    holder.balloons = {{ribbon, carries(ribbon, title), ribbon}};
    return holder;
}

storyBord_view& addPager(Object& viewer) {
    Object& pages = viewer.addChild("pages").stretched();
    auto& view = pages.add<storyBord_view>();
    view.pool = viewer.addChild("pool").hidden();
    view.storyContentsTitle = addTitleHolder(*view.pool);
    view.storyContents = {addPageHolder(*view.pool)};

    // Makes the whole page a button that turns one page forward. A pressed scale of 1 keeps the
    // page from changing size under the finger.
    auto& anywhere = pages.add<Button>();
    anywhere.pressedScale = 1;
    anywhere.onClick.add(&view, [&view] { view.pagerBtn(1); });
    // The arrows join the viewer after the pages, so they lie above the button that fills the page
    // and can take their own taps.
    view.previousBtn = kit::roundButton(viewer, "previous", "roundCream", "left", 84);
    view.previousBtn->object().docked(anchor::left).at(14, 0);
    view.nextBtn = kit::roundButton(viewer, "next", "roundGreen", "right", 84);
    view.nextBtn->object().docked(anchor::right).at(-14, 0);

    Object& tag = kit::box(viewer, "pageNumber", "tag", {104, 38}).object();
    view.pageNumber = kit::label(tag.docked(anchor::bottomLeft).at(18, 50), "label", {96, 34}, 20);
    return view;
}

void addShareButton(storyBord& board) {
    board.shareBtn = kit::button(board.object(), "share", kit::Tone::blue, {170, 68}, 26);
    Object& button = board.shareBtn->object().docked(anchor::right).at(0, -186);
    board.shareBtnTxt = button.getBelow<Text>();
    board.shareAnim = button.add<Animator>();
    // Slides in from 180, which is more than the button's width of 170 and so past the edge, to 14
    // inside it. Switching off has a single key and takes the button away at once, without a
    // slide.
    board.shareAnim->onBool("showShareBtn", true)
        .moveX(button, {{0, 180}, {0.4F, -14, Ease::back}});
    board.shareAnim->onBool("showShareBtn", false).moveX(button, {{0, 180}});
}

storyBord& addViewer(Object& canvas) {
    Object& viewer = canvas.addChild("viewer").stretched().hidden();
    viewer.add<Fill>(kit::cream);
    auto& board = viewer.add<storyBord>();
    board.storyView = addPager(viewer);
    // Closes the link between the two, as addPager gets the viewer's object but not the board.
    board.storyView->storyBord = board;
    board.backBtn = kit::roundButton(viewer, "close", "roundWhite", "close", 76);
    // The same button once more, as an object, so that it can be switched on and off as a whole.
    board.backBtnObj = board.backBtn->object().docked(anchor::topRight).at(-14, -14);
    kit::popsIn(*board.backBtnObj);
    addShareButton(board);
    return board;
}

}  // namespace

void buildStories(Object& scene) {
    storyPanel& panel = addStoryList(scene);
    Object& canvas = kit::canvas(scene, "comic", kit::Layer::comic);
    panel.storyBord = addViewer(canvas);
    // Added after the viewer on the same canvas, so that it covers the viewer when shown.
    panel.blackView = canvas.addChild("fade").stretched().hidden().add<Fill>(Color::hex(0x2e211b));
    scene.getBelow<gameManager>()->storyPanel = panel;
}

}  // namespace poyorin
