#pragma once

#include <optional>

#include "core/Game.h"
#include "engine/graphics/Sprite.h"
#include "field/characters/CharaChooser.h"

namespace poyorin {

class chara;
class field_itemManager;
class field_setFood;
class Pool;
class waitingPos;

/// What a designer tunes about the pace of the field. Times are in seconds.
struct FieldSettings {
    float eatTime = 0;
    float playTime = 0;
    int maxCharaCount = 0;
    int charaSpownMaxClickCount = 0;
    /// How many come to an empty field by themselves, after what wait, and how far apart.
    int maxAutoCharaCount_field = 0;
    int autoCharaStartSpownTime = 0;
    int autoCharaSpownTime = 0;
    /// The same for the time away; every table makes room for two more.
    int maxAutoCharaCount_default = 0;
    int loadAutoCharaStartSpownTime = 0;
    int loadAutoCharaSpownTime = 1;
};

/// Runs the field: brings characters, counts them, and catches up on the time away.
class fieldSean : public Component, public FieldSettings {
public:
    struct chooseCharaID {
        /// This visit is the character's first.
        bool isNew = false;
        int charaID = 0;
    };

    static inline Ref<fieldSean> instance;
    /// The crowd that greets a new player.
    static constexpr int FIRST_SHOW_CHARA = 13;

    Template chara;
    Template newCharaIcon;
    Ref<Object> waitingPosPerent;
    Ref<Pool> charaPool;
    Ref<field_setFood> setFoodManager;
    Ref<field_itemManager> fieldItemPosManager;

    // For the panels.
    SpriteRef defaultCharaIdle;
    std::vector<SpriteRef> defaultCharaWalk;
    std::vector<SpriteRef> defaultCharaEat;
    /// Goal pictures: food, reaChara, item, table, story, field, room, flyer.
    std::vector<SpriteRef> levelPanelSprite;
    std::vector<SpriteRef> numSprite;
    Template newIconPanel;

    /// Characters that have come and not yet finished a meal.
    int nowCharaCount = 0;
    int maxAutoCharaCount = 0;

    // What the latest time away came to.
    int CTP_nowCharaCount = 0;
    int CTP_addCharaCount = 0;
    int CTP_deleteCharaCount = 0;
    int CTP_eatFoodCount = 0;
    int CTP_playItemCount = 0;

    static Routine delay(double waitTime, Action action) {
        return after(waitTime, std::move(action));
    }
    static Routine loop(double waitTime, Action action) {
        return every(waitTime, std::move(action));
    }

    float EatTime() const { return eatTime; }
    float PlayTime() const { return playTime; }
    int CharaSpownMaxClickCount() const { return charaSpownMaxClickCount; }
    bool isSoonMaxChara() const { return maxCharaCount - nowCharaCount < 16; }
    bool isCharaMax() const { return nowCharaCount >= maxCharaCount; }
    void setMaxAutoCharaCount(int tableCount);

    /// A character comes wandering, from `pos` or else from just above the screen.
    chooseCharaID outSideSpownChara(std::optional<Vec2> pos = {});
    /// Fills the queue with newly chosen characters, and the meadow with the rest of them.
    void setLoadingChara(int maxCount);
    /// The same for characters that the save counts already.
    void setSaveLoadingChara(int maxCount, int charaID);
    /// A `charaIDKey` of -1 has one chosen.
    poyorin::chara& setChara(Vec2 pos, int charaIDKey, bool isNewChara);
    poyorin::chara& setCharaSaveLoad(Vec2 pos, int charaIDKey);
    /// Chooses the next visitor and enters it in the save.
    chooseCharaID chooseNewCharaID();
    int getNewCharaID() { return chooser_.choose(); }
    void nowHasOrNotHasDirection() { chooser_.rebuildLists(); }
    /// A character of this kind no longer counts as being on the field.
    void charaDecrement(int charaID);
    /// Has a few characters come by themselves, unless enough are there or on their way.
    void autoSpownChara();

    /// A toy was placed or taken away, and with it the characters that it draws.
    void setPositionToChara(int itemID);
    void removePositionToChara(int itemID);

    /// Catches up on the time in the background.
    void load();
    /// The kinds at the tables, but for the first.
    std::vector<int> getHasCharaID() const;

private:
    void onCreate() override;
    void onStart() override { run(restore()); }
    void onPause(bool paused) override;

    Routine restore();
    Routine spawnOneRound();
    bool isActiveAutoMove() const { return autoSpawn_.isRunning(); }
    void closeToOpenAppCountCharaEatFoodPlayItemCount();
    void fillField(int count, const Rect& meadow,
                   const std::function<poyorin::chara&(Vec2)>& bring);
    void removeCharas(int count);

    std::vector<Ref<waitingPos>> waitings;
    CharaChooser chooser_;
    Routine autoSpawn_;
    bool firstOpen = true;
};

}  // namespace poyorin
