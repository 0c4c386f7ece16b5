#pragma once

// Saves and tables hold these as numbers, so a value never changes once it has shipped.

namespace poyorin {

/// A toy, good or food is for sale, bought, in use, or owned and put away.
enum class itemSituation { SALE, BUY, SET, DISABLE };

/// `item` is a toy; `item2` is a table, a wallpaper or a field expansion.
enum class contentsType {
    chara,
    item,
    item2,
    food,
    story,
    level,
    chikuwa,
    omochi,
    flyer,
    money,
    empty,
};

/// The kinds of level goal and of level reward. `reaChara` is any character but the first.
enum class levelDataGoal {
    chara,
    food,
    reaChara,
    item,
    table,
    story,
    field,
    room,
    money,
    flyer,
    complete,
    empty,
};

enum class levelUpState { awake, start, after, complete };

enum class tutorialType {
    firstAccessApp,
    finishFirstStory,
    noGohan,
    noPoyorin,
    buyItem,
    setItem,
    endTutorial,
};

/// A free flyer is earned by watching a video; the other kind costs a ticket.
enum class flyerType { free, buy };

enum class commentEvent {
    removeItem,
    buyItem,
    setItem,
    levelUp,
    flyerStart,
    flyerEnd,
    thanksShare,
    thanksHyouka,
};

enum class panelName { store, chara, story, flyer, item, food, level, info, empty = 9 };

enum class charaMoveState { idle, walk, eat, play };

}  // namespace poyorin
