/*
 * Builds the level panel, a sideways strip of 25 pages with three goals each, and the pop-up that
 * celebrates a new level. The builders make the objects and hand references to levelUpPanel,
 * levelUpMenuContents, levelUpMenuPanelIcon and levelUpPopUp. Lists are filled in order, so a
 * position in them tells the level, goal or reward. Two small components defined here work by
 * themselves and compare the saved level with that of their page. The general pop-up and the toy
 * manager have to be in the scene already, as the panel looks them up.
 */
#include "core/data/dataManager.h"
#include "field/toys/field_itemManager.h"
#include "scenes/panels/PanelKit.h"
#include "scenes/panels/PanelLines.h"
#include "scenes/rewards/Festive.h"
#include "scenes/rewards/Rewards.h"
#include "ui/helpers/TouchReporters.h"
#include "ui/levels/levelUpMenuContents.h"
#include "ui/levels/levelUpPanel.h"
#include "ui/levels/levelUpPopUp.h"
#include "ui/popups/popUp.h"

namespace poyorin {
namespace {

constexpr int levelLine = 351;
constexpr int toGoLine = 352;
constexpr int rewardsLine = 353;
constexpr int readNowLine = 354;
constexpr int clearedLine = 360;

constexpr int levelCount = 25;
constexpr int goalsPerLevel = 3;
constexpr int rewardsPerLevel = 3;
constexpr Vec2 pageSize{540, 516};
constexpr Vec2 slotSize{494, 104};
constexpr Vec2 stampPlace{188, 0};
/// Where the page's picture has its sticker that cheers the player on, and its tilt.
constexpr Vec2 cheerPlace{190, 221};
constexpr float cheerTilt = 6;

/// Pales the page of a level that is still ahead, so that the one being played stands out.
class VeilUntilReached : public Component {
public:
    // `levelsBefore` counts the levels ahead of this page in the strip: it is 3 for level 4, whose
    // veil lifts once nowLevel is 3.
    VeilUntilReached(Image& veil, int levelsBefore) : veil_(veil), levelsBefore_(levelsBefore) {}

private:
    void onLateUpdate() override {
        // Checked on every late update, so the page follows the save without being told of a new
        // level.
        veil_->object().setActive(dataManager::instance->saveObj.nowLevel < levelsBefore_);
    }

    Ref<Image> veil_;
    int levelsBefore_;
};

/// Covers the page's cheer with a sticker that says the level is done.
class ShowsWhenCleared : public Component {
public:
    // `level` counts from 1, so it is one more than the number the veil of the same page gets.
    // With nowLevel at 3, pages 1 to 3 have the sticker, page 4 has neither sticker nor veil, and
    // the pages from 5 on are veiled.
    ShowsWhenCleared(Object& sticker, int level) : sticker_(sticker), level_(level) {}

private:
    void onLateUpdate() override {
        sticker_->setActive(dataManager::instance->saveObj.nowLevel >= level_);
    }

    Ref<Object> sticker_;
    int level_;
};

void addClearedSticker(Object& page, int level) {
    Image& sticker = kit::box(page, "clearedSticker", "tag", {128, 42});
    sticker.color = kit::meadow;
    Object& placed = sticker.object().at(cheerPlace).hidden();
    placed.rotation = cheerTilt;
    Text& words = kit::line(kit::label(placed, "label", {116, 36}, 20), clearedLine);
    words.wraps = false;
    // The component goes on the page, since the sticker is itself switched on and off.
    page.add<ShowsWhenCleared>(placed, level);
}

Text& leftLabel(Object& parent, std::string name, Vec2 position, Vec2 size, int fontSize) {
    Text& text = kit::label(parent, std::move(name), size, fontSize);
    text.alignment = anchor::left;
    // `position` is the middle of the left edge, while at() places the centre. A goal's text at
    // -134 with a width of 270 gets x = 1 and ends at 136, clear of the counter, which starts at
    // 188 - 44 = 144.
    text.object().at(position + Vec2{size.x / 2, 0});
    return text;
}

void addCounter(levelUpMenuPanelIcon& slot) {
    Image& disc = kit::picture(*slot.inner, "counter", "ui/circle");
    Object& counter = disc.object().sized(88, 88).at(stampPlace);
    Text& caption = kit::line(kit::label(counter, "caption", {80, 28}, 18), toGoLine);
    caption.color = kit::softCocoa;
    caption.object().at(0, -22);
    slot.howCountTxt = kit::label(counter, "missing", {80, 50}, 34);
    slot.howCountTxt->color = kit::coral;
    slot.howCountTxt->object().at(0, 9);
}

void addClearedMark(levelUpMenuPanelIcon& slot) {
    // The wash covers the card and its counter. The picture and the texts are added to the card
    // later, so they stay readable on top of it.
    Image& wash = kit::box(*slot.inner, "cleared", "chip", slotSize);
    wash.color = kit::mint;
    slot.completeObj = wash.object().hidden();
    // A child of the wash, so one switch shows both. It lies where the falling stamp lands.
    kit::picture(wash.object(), "stamp", "ui/stamp").object().at(stampPlace);
}

/// The stamp comes down just as the clip ends, in time with the sound.
void addClearAnimation(levelUpMenuPanelIcon& slot) {
    constexpr float landing = 0.85F;
    // A child of the slot and not of `inner`, so the swelling of the card does not scale it as
    // well. It is transparent until the trigger fades it in.
    Image& stamp = kit::picture(slot.object(), "fallingStamp", "ui/stamp");
    stamp.color.a = 0;
    Object& falling = stamp.object().at(stampPlace);
    slot.anim = falling.add<Animator>();
    // The card swells to 1.04 while the stamp fades in and grows to 1.6 at 0.65 seconds; both are
    // back at 1 at 0.85. The slot moves to the front first, so that a slot added after it cannot
    // cover the enlarged stamp.
    slot.anim->onTrigger("showSmallClear")
        .atStart([&slot] { slot.object().moveToFront(); })
        .scale(slot.inner, {{0.25F, 1}, {0.5F, 1.04F}, {0.75F, 1.04F}, {landing, 1}})
        .fade(falling, {{0.35F, 0}, {0.5F, 1}})
        .scale(falling, {{0.35F, 1.2F}, {0.65F, 1.6F}, {landing, 1, Ease::in}})
        .rotate(falling, {{0.35F, 30}, {landing, 0, Ease::in}})
        .atEnd([&slot] {
            slot.finishAnime();
            kit::burst(slot.object().addChild("burst").at(stampPlace));
        });
}

levelUpMenuPanelIcon& addGoalSlot(Object& page, int index) {
    Object& holder = page.addChild(fmt::format("goal{}", index + 1)).sized(slotSize);
    // Slots are 104 high and 110 apart, so the three goals lie at 128, 18 and -92 with 6 between
    // them.
    auto& slot = holder.at(0, 128 - 110 * float(index)).add<levelUpMenuPanelIcon>();
    Image& card = kit::box(holder, "inner", "chip", slotSize);
    card.color = Color::hex(0xfaf1dc);
    Object& inner = card.object();
    slot.inner = inner;
    addCounter(slot);
    addClearedMark(slot);

    slot.ItemSprite = kit::pictureFrame(inner, "picture", {88, 88});
    slot.ItemSprite->object().at(-192, 0);
    slot.whoTxt = leftLabel(inner, "what", {-134, 30}, {270, 38}, 26);
    slot.howTxt = leftLabel(inner, "how", {-134, -1}, {270, 32}, 21);
    slot.footer = inner.addChild("reward").at(-134, -31);
    kit::picture(*slot.footer, "gift", "ui/icon/gift").object().sized(26, 26).at(12, 0);
    Text& reward = leftLabel(*slot.footer, "label", {30, 0}, {240, 30}, 18);
    reward.color = kit::softCocoa;
    slot.clearTxt = {reward};
    // Uses slot.inner and has to be drawn over the card, so it comes after both are made.
    addClearAnimation(slot);
    return slot;
}

void addPageRewards(levelUpMenuContents& page) {
    Text& caption = kit::label(page.object(), "caption", {400, 30}, 20);
    kit::line(caption, rewardsLine).object().at(0, -173);
    Object& row = page.object().addChild("rewards").at(0, -215);
    row.add<RowLayout>(6);
    // Three tags of 164 and two gaps of 6 take 504 of the page's 540. A longer row would reach
    // into the neighbouring pages.
    for (int place = 0; place < rewardsPerLevel; ++place) {
        Object& tag = kit::box(row, "reward", "tag", {164, 44}).object();
        page.completeTxt.emplace_back(kit::label(tag, "label", {156, 40}, 18));
    }
}

levelUpMenuContents& addPage(Object& content, int index) {
    Object& holder = content.addChild(fmt::format("level{}", index + 1)).sized(pageSize).hidden();
    // Pages are placed by hand, side by side from the left edge of the strip: level 3 has index 2
    // and starts at 1080.
    holder.docked(anchor::left).at(pageSize.x * float(index), 0);
    auto& page = holder.add<levelUpMenuContents>();
    page.bg = kit::picture(holder, "bg", "level/page");

    Text& word = kit::line(kit::label(holder, "word", {200, 52}, 34), levelLine);
    word.alignment = anchor::right;
    word.object().at(-92, 221);
    // Two digit frames are enough for level numbers up to 25.
    for (const float x : {38.0F, 72.0F}) {
        page.numSprite.emplace_back(kit::pictureFrame(holder, "digit", {37, 54}));
        page.numSprite.back()->object().at(x, 221);
    }
    addClearedSticker(holder, index + 1);
    addPageRewards(page);
    for (int goal = 0; goal < goalsPerLevel; ++goal) {
        page.contetns.emplace_back(addGoalSlot(holder, goal));
    }
    // Added last, so that it lies over everything else on the page.
    Image& veil = kit::picture(holder, "veil", "ui/chip");
    veil.color = kit::cream.withAlpha(0.45F);
    veil.object().stretched();
    holder.add<VeilUntilReached>(veil, index);
    return page;
}

levelUpPanel& addLevelPanel(Object& scene) {
    auto& panel = kit::panelHolder(scene, "levels").add<levelUpPanel>();
    Object& window = kit::panelFrame(panel, panelName::level, panelLine::goals);
    // A purchase can reach a goal while its pop-up is still open, so this panel lies above those.
    makeCanvas(*panel.wrap, int(kit::Layer::levelUp));
    panel.wrap->add<Fill>(kit::shade.withAlpha(0.2F));
    panel.wrap->add<levelPanel_Inner>().wrap = panel;
    panel.placeCard = scene.getBelow<popUp>();
    panel.itemManager = scene.getBelow<field_itemManager>();

    kit::bunting(window);
    const kit::Tally tally = kit::tally(window, "star");
    panel.nowCountTxt = tally.count;
    panel.totalCountTxt = tally.total;

    // Room for two pages at a time and 18 to spare. The content is given its full width by hand,
    // 25 * 540 = 13500, so a change to levelCount carries through to the scrolling.
    const Vec2 viewSize{2 * pageSize.x + 18, pageSize.y};
    ScrollView& view = kit::scrollView(window, "pages", viewSize, RowLayout::Direction::across);
    view.object().parent()->at(0, -24);
    view.object().add<scrollRectCheckDrug>();
    view.content->sized(pageSize.x * levelCount, pageSize.y);
    panel.scrollRect = view;
    for (int index = 0; index < levelCount; ++index) {
        // The page of level 1 is at index 0.
        panel.LevelIcons.emplace_back(addPage(*view.content, index));
    }
    return panel;
}

void addRewardCards(levelUpPopUp& popUp, Object& window, Clip& opening) {
    Object& row = window.addChild("rewards").at(0, -12);
    row.add<RowLayout>(18);
    for (int place = 0; place < rewardsPerLevel; ++place) {
        Object& card = kit::box(row, "reward", "cardWhite", {208, 240}).object();
        Image& picture = kit::pictureFrame(card, "picture", {150, 140});
        picture.object().at(0, 36);
        Text& text = kit::label(card, "label", {188, 72}, 22);
        text.object().at(0, -72);
        // The three lists run in parallel: the same index means the same card.
        popUp.showGoalObj.emplace_back(card);
        popUp.showGoalPicture.emplace_back(picture);
        popUp.showGoalTxt.emplace_back(text);

        // The cards start at 0.3, 0.45 and 0.6 seconds, and the last is full size at 0.9, just
        // before the button at 0.95. A fourth would end at 1.05, after the button.
        const float start = 0.3F + 0.15F * float(place);
        opening.scale(card, {{start, 0}, {start + 0.3F, 1, Ease::back}});
    }
}

levelUpPopUp& addLevelUpPopUp(Object& scene) {
    Object& canvas = kit::canvas(scene, "levelUp", kit::Layer::levelUp);
    // A sibling of the pop-up and not its parent, so it is shown and hidden on its own and does
    // not scale with the stage. It is added first, to lie behind.
    Object& backdrop = kit::modal(canvas, "backdrop").hidden();
    backdrop.get<Fill>()->color = Color::hex(0xf7bd7c);
    kit::sunburst(backdrop, 1400);
    kit::confettiRain(backdrop);
    auto& popUp = canvas.addChild("popUp").hidden().add<levelUpPopUp>();
    popUp.bg = backdrop;

    Object& stage = popUp.object().addChild("stage").at(0, -46);
    kit::hops(kit::picture(stage, "cheering", "festive/cheering").object().at(0, 300), 14, 0.8F);
    Object& window = kit::box(stage, "window", "card", {860, 400}).object();
    popUp.clearGoalTxt = kit::ribbon(window, {0, 182});
    popUp.close = kit::closeButton(window);
    kit::popsIn(popUp.close->object());
    popUp.storyBtn = kit::button(window, "read", kit::Tone::green, {320, 84}, 32);
    popUp.storyBtnTxt = popUp.storyBtn->object().at(0, -196).getBelow<Text>();
    popUp.readStoryLine = {readNowLine};

    popUp.anim = stage.add<Animator>();
    // Holds the stage at nothing from the moment the pop-up is shown until the trigger, so that it
    // is not seen at full size beforehand.
    popUp.anim->onShown().scale(stage, {{0, 0}});
    Clip& opening = popUp.anim->onTrigger("showPopUp");
    opening.scale(stage, {{0, 0}, {0.4F, 1, Ease::back}})
        .scale(popUp.storyBtn->object(), {{0.7F, 0}, {0.95F, 1, Ease::back}})
        .atEnd([&popUp] { popUp.endStartAnime(); });
    // Adds the cards to the same clip, so one trigger starts the whole opening.
    addRewardCards(popUp, window, opening);
    return popUp;
}

}  // namespace

void buildLevels(Object& scene) {
    // The right side of an assignment is evaluated first, so the pop-up is built before the panel.
    // Both use the same layer, so mind that order when splitting this line.
    addLevelPanel(scene).levelUpPopUp = addLevelUpPopUp(scene);
}

}  // namespace poyorin
