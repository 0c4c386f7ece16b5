/*
 * Turns game events, visits and the clock into comments for the ticker. An event picks a sheet and
 * an id, a row is found in the loaded table, and setAndShowTxt hands its text, colour and icon to
 * nikonikoText. onCreate reads the stored choice and sets up the loading of the tables; onStart
 * passes the choice on, checks for a visit and, outside the tutorial, starts the routines and
 * timers. After a start in the tutorial, loopStart has to be called from outside. While comments
 * are off they are still put together here, and the ticker drops them.
 */
#include "ui/comments/commentManager.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "core/timeManager.h"
#include "core/util/Saturating.h"
#include "engine/Random.h"
#include "engine/assets/KeyValueStore.h"
#include "ui/comments/nikonikoText.h"
#include "ui/store/Ware.h"

namespace poyorin {
namespace {

// The stored choice is found by this exact text; under another key it would read as unset, and
// comments would be on again.
constexpr const char* commnetPrfx = "commentManager_comentState";
/// Where the count goes in the greeting for a visit.
constexpr std::string_view houmonPrfx = "---";
constexpr std::string_view congratulations = "omedetou";
/// A comment that names one of these sheets stands for any row of it.
constexpr std::array<std::string_view, 2> loopCommentName{"kawaiiPoyorin", congratulations};

constexpr double defaultMsgLoopTime = 55;
constexpr double importantMsgLoopTime = 33;
constexpr double hintDelay = 12;
constexpr int shortestAbsence = 10;
constexpr int visitsPerJubilee = 100;
constexpr int anyRow = -1;

/// The ids of the sheet "hanyou".
namespace general {
constexpr int unlocked = 0, toyRemoved = 1, nowInStore = 2, flyerStarted = 3, flyerEnded = 4;
constexpr int visit = 5, jubilee = 6, fullHour = 7, bought = 8, levelUp = 9;
constexpr int thanksForReview = 12, thanksForShare = 13, storyToRead = 14;
constexpr int flyersUnlocked = 15, flyersExplained = 16, allLevels = 17, allCharacters = 18;
}  // namespace general

struct Window {
    int startHour, startMinute, endHour, endMinute;
};

/// By the id of the greeting.
constexpr std::array<Window, 8> greetingWindows{{
    {5, 30, 9, 0},
    {9, 1, 11, 30},
    {11, 31, 15, 0},
    {15, 1, 17, 30},
    {17, 31, 19, 0},
    {19, 1, 23, 59},
    {0, 0, 2, 0},
    {2, 1, 5, 29},
}};

struct Hint {
    contentsType type;
    int id;
    poyorinLangs::Key line;
};

/// Said a while after the first goods of each kind, and the second food, come on sale.
constexpr std::array<Hint, 6> hints{{
    {contentsType::item2, 1, poyorinLangs::COMMENT::TABLE_BUY},
    {contentsType::item2, 2, poyorinLangs::COMMENT::TABLE_BUY2},
    {contentsType::item2, 6, poyorinLangs::COMMENT::BUY_ROOM},
    {contentsType::item2, 9, poyorinLangs::COMMENT::OUT_SIDE},
    {contentsType::item2, 9, poyorinLangs::COMMENT::OUT_SIDE2},
    {contentsType::food, 1, poyorinLangs::COMMENT::BUY_FOOD},
}};

bool isInTutorial() {
    return dataManager::instance->saveObj.hasTutorial;
}

/// Empty for what the store does not sell.
std::string nameInStore(contentsType type, int id) {
    const bool isKnown = Ware::isSold(type) && id >= 0 && id < Ware::count(type);
    return isKnown ? Ware{type, id}.name() : "";
}

// Stories count from 0 in the code and from 1 in the text, so id 4 is named as number 5.
std::string storyName(int id) {
    return fmt::format("{} {}{}", poyorinLangs::COMMENT::STORY_FIRST.load(), withThousands(id + 1),
                       poyorinLangs::COMMENT::STORY_LAST.load());
}

/// None, and an error in the log, when the table has no such sheet.
template <class Table>
std::span<const typename Table::Param> rowsOf(const std::shared_ptr<const Table>& table,
                                              std::string_view name) {
    // The span points into the table, so it must not be kept past a change of language, which puts
    // another table in its place.
    if (table) {
        const auto sheet = std::ranges::find(table->sheets, name, &Table::Sheet::name);
        if (sheet != table->sheets.end()) return sheet->list;
    }
    logError("commentSheetName内に存在しない値を指定しているよ。");
    return {};
}

/// Null when there is nothing to pick from.
const comment::Param* pickFromGroup(std::span<const comment::Param> rows, int id) {
    if (id == anyRow && !rows.empty()) {
        const int position = rows[std::size_t(rng().range(0, int(rows.size())))].id;
        return hasIndex(rows, position) ? &rows[std::size_t(position)] : nullptr;
    }
    // For ids 0, 1, 1, 1, 2 and an id of 1, first is position 1, last is position 4, and the draw
    // is an offset from 0 to 2. A group must stand together, as rows behind a gap are not reached.
    // An absent id leaves both at the end, which gives null.
    const auto first = std::ranges::find(rows, id, &comment::Param::id);
    const auto last =
        std::find_if(first, rows.end(), [id](const auto& row) { return row.id != id; });
    return first == last ? nullptr : &first[rng().range(0, int(last - first))];
}

// Waits before it acts, so nothing happens in the first interval.
Routine repeat(double interval, Action action) {
    for (;;) {
        co_await seconds(interval);
        action();
    }
}

}  // namespace

void commentManager::newEvent(contentsType type, int idx) {
    if (idx == -1) return;
    switch (type) {
        case contentsType::chara:
            if (idx > 0) showComment_maltiple(commentSheetName_maltiple::poyorin, idx);
            break;
        case contentsType::item:
        case contentsType::item2:
        case contentsType::food:
            announce(nameInStore(type, idx), general::unlocked);
            announce(nameInStore(type, idx), general::nowInStore);
            hintLater(type, idx);
            break;
        case contentsType::story:
            announce(storyName(idx), general::unlocked);
            announce(storyName(idx), general::storyToRead);
            break;
        case contentsType::level:
            // Level index 0 is the one that tells of the flyers; the others pass in silence.
            if (idx != 0) break;
            showComment(commentSheetName::hanyou, general::flyersUnlocked);
            showComment(commentSheetName::hanyou, general::flyersExplained);
            break;
        default: break;
    }
}

void commentManager::showEvent(commentEvent type, contentsType contentType, int itemId) {
    constexpr auto hanyou = commentSheetName::hanyou;
    switch (type) {
        case commentEvent::removeItem: return showComment(hanyou, general::toyRemoved);
        case commentEvent::buyItem:
            announce(nameInStore(contentType, itemId), general::bought);
            if (!isInTutorial()) congratulate(2);
            return;
        case commentEvent::setItem:
            return showComment_maltiple(commentSheetName_maltiple::items, itemId);
        case commentEvent::levelUp: showComment(hanyou, general::levelUp); return congratulate(2);
        case commentEvent::flyerStart: return showComment(hanyou, general::flyerStarted);
        case commentEvent::flyerEnd: return showComment(hanyou, general::flyerEnded);
        case commentEvent::thanksShare: return showComment(hanyou, general::thanksForShare);
        case commentEvent::thanksHyouka: return showComment(hanyou, general::thanksForReview);
    }
}

// Text that contains the name of a loop sheet is not shown itself, its lead included: a row of
// that sheet takes its place through this same method. Rows of those sheets must therefore not
// contain either name, or the call would go round again. A colour index outside txtColor falls
// back to the default Color.
void commentManager::setAndShowTxt(const std::string& txt, int colorIndex, SpriteRef sprite) {
    if (txt.empty()) return;
    for (const std::string_view sheet : loopCommentName) {
        if (txt.find(sheet) != std::string::npos) return showComment_string(sheet, anyRow);
    }
    const Color color =
        hasIndex(txtColor, colorIndex) ? txtColor[std::size_t(colorIndex)] : Color();
    nikonikoText->setAndShow(txt, std::move(sprite), color);
}

void commentManager::showLines(const poyorin::comment_maltiple::Param& row) {
    for (std::size_t i = 0; i < row.comment.size() && !row.comment[i].empty(); ++i) {
        setAndShowTxt(row.comment[i], row.commentChara.at(i), icon(row.commentImg.at(i)));
    }
}

void commentManager::completeAllCHARA() {
    if (!instance) return;
    instance->showComment(commentSheetName::hanyou, general::allCharacters);
    instance->congratulate(5);
}

void commentManager::completeAllStage() {
    if (!instance) return;
    instance->showComment(commentSheetName::hanyou, general::allLevels);
    instance->congratulate(3);
}

void commentManager::loopStart() {
    // A second call returns here, as otherwise the timers and routines would run twice.
    if (std::exchange(isLooping_, true)) return;
    loopSetUp();
    aisatsuSetUp();
}

void commentManager::setActive(bool isShow) {
    onComment = isShow;
    nikonikoText->setActive(isShow);
    keyValueStore().setInt(commnetPrfx, isShow ? 1 : 0);
}

void commentManager::onCreate() {
    if (!claimInstance(instance, *this)) return;
    onComment = keyValueStore().getInt(commnetPrfx, 1) == 1;
    commentLoader.OnChangeLanguage([this] { comment = commentLoader.load(); });
    commentMaltipleLoader.OnChangeLanguage(
        [this] { comment_maltiple = commentMaltipleLoader.load(); });
    gameManager::instance->newEvent.add(this, &commentManager::newIconEvent);
}

void commentManager::onStart() {
    // The ticker learns the stored choice before the first greeting reaches it; if comments are
    // off, it drops the greeting.
    setActive(onComment);
    openApp();
    if (!isInTutorial()) loopStart();
}

void commentManager::onPause(bool paused) {
    if (!paused) openApp();
}

void commentManager::openApp() {
    // A return after 9 seconds is not a visit, one after 10 is.
    if (gameManager::instance->closeToOpenSeconds < shortestAbsence) return;
    // A reference into the save, so the count goes up there; tutorial visits are counted as well
    // but not greeted.
    int& visits = dataManager::instance->saveObj.openCloseApp;
    addSaturating(visits, 1);
    if (isInTutorial()) return;

    const bool isJubilee = visits % visitsPerJubilee == 0;
    // A copy of the row, so the number can be written into it without touching the table. Visit
    // 200 takes the jubilee row, as 200 % 100 is 0, and visit 201 the usual one.
    Row row = generalRow(isJubilee ? general::jubilee : general::visit);
    if (const auto marker = row.comment.find(houmonPrfx); marker != std::string::npos) {
        row.comment.replace(marker, houmonPrfx.size(), withThousands(visits));
    }
    show(row);
    if (isJubilee) congratulate(2);
}

void commentManager::loopSetUp() {
    // The clock is given this callback, which may outlive the component, hence the checked Ref.
    // The time leads the text.
    timeManager::instance->hourly([self = Ref<commentManager>(this)](const std::string& time) {
        if (self) self->show(self->generalRow(general::fullHour), time);
    });
    run(repeat(defaultMsgLoopTime, [this] { showComment(commentSheetName::defaultTolk, anyRow); }));
    run(repeat(importantMsgLoopTime, [this] { talkAboutLastStory(); }));
}

void commentManager::aisatsuSetUp() {
    timeManager& clock = *timeManager::instance;
    // The position in greetingWindows is the id in the sheet, so the window from 11:31 to 15:00
    // speaks group 2, and moving an entry changes its greeting.
    for (int id = 0; const Window& window : greetingWindows) {
        clock.setTimer(clock.createDate(window.startHour, window.startMinute, 0),
                       clock.createDate(window.endHour, window.endMinute, 0),
                       [self = Ref<commentManager>(this), id] {
                           if (self) self->showComment(commentSheetName::aisatsu, id);
                       });
        ++id;
    }
}

void commentManager::newIconEvent(contentsType type, int idx, bool isShow) {
    if (type == contentsType::story && !isShow) lastSeeStory = idx;
}

// Until a story event has set lastSeeStory, the save decides: the walk ends at the first unread
// story and keeps the one before it. Stories 0 and 1 read and 2 unread give 1. If the first is
// unread, lastSeeStory stays -1, nothing is said, and the next round looks again.
void commentManager::talkAboutLastStory() {
    if (lastSeeStory == -1) {
        for (const auto& [id, isUnread] : dataManager::instance->saveObj.hasStory) {
            if (isUnread) break;
            lastSeeStory = id;
        }
    }
    if (lastSeeStory >= 0) showComment(commentSheetName::story, lastSeeStory);
}

void commentManager::hintLater(contentsType type, int idx) {
    for (const Hint& hint : hints) {
        // The search goes on after a match, since item2 with id 9 has two lines.
        if (hint.type != type || hint.id != idx) continue;
        // The line is loaded when it is spoken, so it follows a change of language during the
        // wait.
        run(after(hintDelay, [this, line = hint.line] { setAndShowTxt(line.load()); }));
    }
}

void commentManager::announce(const std::string& name, int generalId) {
    show(generalRow(generalId), name + " ");
}

void commentManager::congratulate(int times) {
    showComment_string(congratulations, anyRow, times);
}

void commentManager::showComment(commentSheetName sheet, int id, int times) {
    // In the order of commentSheetName, whose value is the index; a new sheet needs its name at
    // the same place.
    constexpr std::array names{"hanyou", "story", "defaultTolk", "aisatsu", "danmaku"};
    showComment_string(names.at(std::size_t(sheet)), id, times);
}

void commentManager::showComment_string(std::string_view sheetName, int id, int times) {
    const auto rows = rowsOf(comment, sheetName);
    for (int i = 0; i < times; ++i) {
        if (const Row* row = pickFromGroup(rows, id)) show(*row);
    }
}

void commentManager::showComment_maltiple(commentSheetName_maltiple sheet, int id) {
    if (isInTutorial()) return;
    constexpr std::array names{"poyorin", "items"};
    const auto rows = rowsOf(comment_maltiple, names.at(std::size_t(sheet)));
    const auto row = std::ranges::find(rows, id, &poyorin::comment_maltiple::Param::id);
    if (row != rows.end()) showLines(*row);
}

commentManager::Row commentManager::generalRow(int id) const {
    const auto rows = rowsOf(comment, "hanyou");
    const auto row = std::ranges::find(rows, id, &Row::id);
    // An empty row stands for a missing id, and show() drops it.
    return row == rows.end() ? Row{} : *row;
}

void commentManager::show(const Row& row, const std::string& lead) {
    // Tests the row and not the joined text, so a lead is not said alone.
    if (row.comment.empty()) return;
    setAndShowTxt(lead + row.comment, row.commentChara, icon(row.commentImg));
}

SpriteRef commentManager::icon(int index) const {
    return hasIndex(sprites, index) ? sprites[std::size_t(index)] : nullptr;
}

}  // namespace poyorin
