#pragma once

#include <memory>
#include <optional>

#include "core/Game.h"
#include "core/data/SaveNotices.h"
#include "core/data/tables.h"
#include "core/save/saveData.h"

namespace poyorin {

class SaveStore;

/// Keeps the tables and the two save records. Everybody changes the records in place; only this
/// writes them. It is created before the rest of its scene, which reads them at once.
class dataManager : public Component {
public:
    static inline Ref<dataManager> instance;

    /// The tables with texts are replaced when the language changes: keep no row for long.
    std::shared_ptr<const status_item> itemState;
    std::shared_ptr<const status_itemFor2> itemStateFor2;
    std::shared_ptr<const status_chara> charaState;
    std::shared_ptr<const status_food> foodState;
    std::shared_ptr<const poyorin_main> mainStory;
    std::shared_ptr<const status_level> levelState;
    std::shared_ptr<const chara_spriteData> charaSprite;
    std::shared_ptr<const poyorin::defaultCharaPlaySprite> defaultCharaPlaySprite;
    /// Japanese captions for the characters' comics, by comic number.
    std::vector<std::string> shareCharaTxt;

    /// Once loaded, every id, row and size in it is one that the tables have.
    saveData saveObj;
    systemData systemSaveObj;

    /// The parent of the tutorial and of the celebration.
    Ref<Object> completeObjWrap;
    int toySpotCount = 0;
    /// Plays from this record and leaves the player's saves alone, for developer scenes.
    std::optional<saveData> sandbox;

    dataManager();
    ~dataManager() override;

    bool isFirstAcessApp() const { return isFirstAccess_; }
    /// This is the first start after an update.
    bool isNewVersion() const { return isNewVersion_; }

    /// A write that fails is logged, leaves the last save whole, and the player is told.
    void save();
    /// Until the time away is paid, a write that would clear the closing time on disk waits; so
    /// does one that holds a ticket's flyer while the progress cannot be written.
    void saveSystemData();
    /// The field calls this once the progress holds the pay for the latest time away.
    void timeAwayPaid();
    Routine saveAsync();
    /// Deletes both saves; the records go back to their defaults.
    void resetSaveData();

    /// Counts progress towards a goal of this level: adds `count`, or sets the count to it.
    void checkLevelUp(levelDataGoal type, int count, bool isAdd);
    /// Grants a level's reward.
    void comvertToContentsTypeAndAddItemData(levelDataGoal type, int contentID);
    /// Unlocks something, or pays `contentID` coins. False when nothing is gained.
    bool addItemData(contentsType newType, int contentID);

    /// The asset folder of a kind of content.
    static std::string resoucePath(contentsType kind);
    /// These log what is missing and give nothing for it.
    static Template loadTemplate(contentsType kind, const std::string& name);
    static SpriteRef loadSprite(contentsType kind, const std::string& name);
    static std::vector<SpriteRef> loadSprites(contentsType kind,
                                              const std::vector<std::string>& names);
    static std::vector<SpriteRef> loadSliceSprite(contentsType kind, const std::string& name);
    template <class T>
    static std::shared_ptr<const T> loadDataAsset(contentsType kind, const std::string& name) {
        return assets().data<T>(resoucePath(kind) + "/" + name);
    }
    /// Frees the assets that nobody holds.
    static void unloadSprite();

private:
    struct Loaders;

    void onCreate() override;
    void onPause(bool paused) override;

    void followLanguage();
    void loadRecords();
    /// False when the progress could not be written.
    bool writeProgress();
    /// Finds out at the start whether the records can be written at all.
    void probeSaves();
    void checkVersion();
    Routine autoSave();
    /// The clocks in memory no longer have the closing time that those on disk have.
    bool isEndingTimeAway() const;
    void writeClocks();

    /// Sets up the goals of the level that the player is on, unless they are in order.
    void bootstrapGoals();
    void setUpGoals(int firstRow, const std::function<int(levelDataGoal)>& startingCount);
    int carriedOverCount(levelDataGoal goal);
    /// `isKnown` tells whether the wallpaper in use is one of the table's, or none.
    int wallpaperRank(bool& isKnown) const;
    void grant(const LevelRow& row, std::size_t reward);
    void completeLevel();
    bool unlock(contentsType kind, int id);
    Routine LoadCompleteObject();

    std::unique_ptr<Loaders> loaders_;
    std::unique_ptr<SaveStore> store_;
    SaveNotices notices_;
    bool isClosingTimeOnDisk_ = false;
    /// The closing time on disk stands for an absence that the progress does not pay for yet.
    bool isAwayUnpaid_ = false;
    /// The clocks wait for the next write of the progress, or for the time away to be paid.
    bool isClockWriteHeld_ = false;
    bool isFirstAccess_ = false;
    bool isNewVersion_ = false;
};

}  // namespace poyorin
