/*
 * Drives the game through starts, waits, crashes and failing disks, and compares what dataManager
 * holds in memory with what lies on disk. writeSave or startWith lays down a save, start or
 * restart loads it, and the fixture's helpers then read the files afresh, count toasts or collect
 * the copies kept of a bad file. The host's files outlast a kill or quit, which is how one start
 * affects the next. An error left in the log fails a test, so tests that provoke errors take them
 * out with takeErrors.
 */
#include <filesystem>

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "core/save/SaveStore.h"
#include "engine/assets/KeyValueStore.h"
#include "support/GameTest.h"

namespace poyorin {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Gt;
using ::testing::HasSubstr;
using ::testing::Key;
using ::testing::Not;
using ::testing::Pair;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;
using Goal = levelDataGoal;
using Cause = platform::FileError::Cause;

class DataManagerTest : public support::GameTest {
protected:
    const std::string folder = host.device.details.internalFolder;
    // The record of the player's progress. The clocks lie beside it in
    // systemData_messagePack_gameData.bytes, and the backup of a record has ".bak" added to its
    // name.
    const std::string file = folder + "/saveData_messagePack_gameData.bytes";

    static dataManager& data() { return *dataManager::instance; }

    /// Every write to the saves' folder, or to the files that begin with `path`, fails.
    void failWrites(Cause cause, const std::string& path = "") {
        host.files.failsWith = cause;
        // The prefix is copied into the closure, which is called long after this method has
        // returned. The lambda's parameter hides the fixture's member of the same name. Passing
        // that member as path covers its ".bak" too, since the name begins the same way.
        host.files.shouldFail = [prefix = path.empty() ? folder : path](const std::string& file) {
            return file.starts_with(prefix);
        };
    }

    /// How many toasts have said this.
    int toasts(const std::string& message) const {
        // The text may be logged for other reasons, so a line counts if it also holds "showToast".
        // The log is not cleared in between, which makes this a running total for the test.
        return int(std::ranges::count_if(host.log.linesWith(message), [](const std::string& line) {
            return line.find("showToast") != line.npos;
        }));
    }

    // Opens a new store on the same files, so the result comes from disk and owes nothing to the
    // running game's memory.
    saveData onDisk() {
        return SaveStore(host.files, host.clock, host.device.details).load<saveData>().record;
    }

    systemData clocksOnDisk() {
        return SaveStore(host.files, host.clock, host.device.details).load<systemData>().record;
    }

    // Matches a part of the name, such as ".damaged" or ".original", and returns whole contents,
    // so that a test can compare byte for byte and also see how many copies there are.
    std::vector<std::string> keptCopies(const std::string& reason) {
        std::vector<std::string> contents;
        for (const std::string& name : host.files.list(folder)) {
            if (name.find(reason) != name.npos) {
                contents.push_back(host.files.read(folder + "/" + name));
            }
        }
        return contents;
    }
};

TEST_F(DataManagerTest, AFirstStartSetsUpANewPlayerOnce) {
    start("fieldSean");
    EXPECT_TRUE(data().isFirstAcessApp());
    EXPECT_FALSE(data().isNewVersion());
    EXPECT_EQ(saved().tableCount, 1);
    EXPECT_EQ(saved().buyFlyerCount, 3);
    // The order of the comics is left open here, so the ten numbers alone are checked. After the
    // restart the very same order must come back.
    EXPECT_THAT(saved().mangaIndex, UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(saved().levelAryIndex, ElementsAre(Pair(Goal::chara, 0), Pair(Goal::food, 1),
                                                   Pair(Goal::item, 2), Pair(Goal::complete, 3)));

    const auto comics = saved().mangaIndex;
    // Assigning through operator[] adds the ids in the order 7, 2, 5. Finding them after 0 in that
    // order shows that the map keeps insertion order through a save; a sorted one would give 0, 2,
    // 5, 7.
    for (const int id : {7, 2, 5}) saved().hasChara[id] = false;
    restart();
    EXPECT_FALSE(data().isFirstAcessApp());
    EXPECT_FALSE(data().isNewVersion());
    EXPECT_EQ(saved().mangaIndex, comics);
    EXPECT_THAT(saved().hasChara, ElementsAre(Key(0), Key(7), Key(2), Key(5)));
}

TEST_F(DataManagerTest, SavesEvery33SecondsAndOutlivesAFullDisk) {
    startWith();
    saved().test = 1;
    // 32 seconds fall short of the period and 34 in total go past it, which leaves a second of
    // slack on either side of 33.
    wait(32);
    EXPECT_EQ(onDisk().test, 0);
    wait(2);
    EXPECT_EQ(onDisk().test, 1);

    saved().test = 2;
    // Leaving the app saves as well, so away() brings on the failing write without waiting for the
    // timer. The old value 1 must survive on disk while memory holds 2 for the next try.
    host.files.shouldFail = [&](const std::string& path) { return path.starts_with(file); };
    away(1);
    EXPECT_EQ(host.log.takeErrors("saveData could not be written"), 1);
    EXPECT_EQ(onDisk().test, 1);
    host.files.shouldFail = nullptr;
    away(1);
    EXPECT_EQ(onDisk().test, 2);

    // The reset has to reach the disk by itself, with no wait or away in between.
    data().resetSaveData();
    EXPECT_EQ(saved(), saveData{});
    EXPECT_EQ(onDisk(), saveData{});
}

TEST_F(DataManagerTest, SaysOnceASpellWhyProgressCannotBeSavedAndSavesAtTheNextChance) {
    const std::pair<Cause, int> causes[] = {
        {Cause::full, 210}, {Cause::denied, 211}, {Cause::other, 212}};
    startWith();
    const std::string savingAgain = poyorinLangs::Key{213}.load();
    int spells = 0;
    for (const auto& [cause, line] : causes) {
        const std::string notice = poyorinLangs::Key{line}.load();
        // A changed value makes memory differ from the disk, so the comparisons below can tell a
        // write that failed from one that got through.
        saved().test += 1;
        failWrites(cause);
        away(1);
        step();
        EXPECT_EQ(textOf("toast"), notice);
        // The timed save and the second away fail too, and the count of 1 shows that they bring no
        // further toast.
        wait(34);
        away(1);
        EXPECT_EQ(toasts(notice), 1);
        EXPECT_NE(onDisk().test, saved().test);

        host.files.shouldFail = nullptr;
        // There is no away this time, so the timed save alone must catch up. The notice of
        // recovery has the same text in the three rounds, and its running total therefore grows 1,
        // 2, 3.
        wait(34);
        EXPECT_EQ(onDisk().test, saved().test);
        EXPECT_EQ(toasts(savingAgain), ++spells);
        // With the whole folder failing the count is 2. The next test blocks saveData alone and
        // gets 1.
        EXPECT_EQ(host.log.takeErrors("could not be written"), 2);
        host.log.takeErrors("settings were not saved");
    }
}

TEST_F(DataManagerTest, OneRecordThatKeepsFailingKeepsTheSpellGoing) {
    startWith();
    failWrites(Cause::full, file);
    wait(34);
    // The clock record gets through every second of a cool-down.
    gameManager::instance->flyerCountDown(-1);
    wait(34);
    EXPECT_EQ(clocksOnDisk().freeFlayerTime, savedClocks().freeFlayerTime);
    EXPECT_EQ(toasts(poyorinLangs::Key{210}.load()), 1);
    EXPECT_EQ(toasts(poyorinLangs::Key{213}.load()), 0);
    // More than 30 log lines mention the failed write, so it is tried again far more often than
    // every 33 seconds, yet it counts as one error.
    EXPECT_THAT(host.log.linesWith("saveData could not be written"), SizeIs(Gt(30)));
    EXPECT_EQ(host.log.takeErrors("could not be written"), 1);
}

TEST_F(DataManagerTest, ADataFolderThatTakesNoSaveIsOwnedUpToBeforePlay) {
    // The save is written before writes begin to fail, so the game has a file to load. The notice
    // must then appear right after the start, well before a timed save is due.
    writeSave();
    failWrites(Cause::full);
    start("fieldSean");
    step();
    const std::string full = poyorinLangs::Key{210}.load();
    EXPECT_EQ(textOf("toast"), full);
    EXPECT_EQ(host.log.takeErrors("No save can be written"), 1);
    wait(34);
    EXPECT_EQ(toasts(full), 1);
    quit();
    host.log.takeErrors("could not be written");
    host.log.takeErrors("settings were not saved");

    // The folder of the saves is a file.
    host.files.shouldFail = nullptr;
    std::filesystem::remove_all(folder);
    host.files.write(folder, "");
    start("fieldSean");
    step();
    EXPECT_EQ(textOf("toast"), poyorinLangs::Key{212}.load());
    EXPECT_EQ(host.log.takeErrors("No save can be written"), 1);
    quit();
    host.log.takeErrors("could not be written");
    host.log.takeErrors("settings were not saved");
}

TEST_F(DataManagerTest, ADamagedSaveIsRestoredKeptAndOwnedUpToOnce) {
    using Damage = std::function<void(std::string&)>;
    // The last kind is the subtle one: 44 is 0x2C, and flipping 0x20 gives 0x0C, which is 12. A
    // record with few fields is accepted by itself, as the test of the early release shows, so the
    // damage has to be noticed in another way.
    const Damage damages[] = {
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.back() ^= 1; },
        // In the vector, where it turns the record's 44 fields into 12.
        [](std::string& bytes) { bytes[6] ^= 0x20; },
    };
    for (const Damage& damage : damages) {
        std::filesystem::remove_all(folder);
        writeSave([](saveData& save) { save.money = 777; });
        std::string bytes = host.files.read(file);
        damage(bytes);
        host.files.write(file, bytes);

        start("fieldSean");
        step(2);
        EXPECT_EQ(saved().money, 777);
        EXPECT_THAT(textOf("dialog"), HasSubstr("was damaged"));
        // The game is killed before the dialog is answered. The second start must find the
        // restored record and stay silent, and must not add a second damaged copy.
        kill();
        start("fieldSean");
        step(2);
        EXPECT_FALSE(isShown("dialog/yes"));
        quit();
        EXPECT_THAT(keptCopies(".damaged"), ElementsAre(bytes));
    }
}

TEST_F(DataManagerTest, ASaveUnderAnotherKeyIsKeptAndTheGameStartsAfresh) {
    // 16 bytes and then 48, each passed through withLength, give the outer shape of a sealed file
    // around content that the game did not seal. The backup gets the same bytes, so there is
    // nothing to restore from and two copies are kept.
    const std::string foreign =
        envelope::withLength("0123456789abcdef") + envelope::withLength(std::string(48, 'x'));
    host.files.write(file, foreign);
    host.files.write(file + ".bak", foreign);
    start("fieldSean");
    wait(1);
    EXPECT_TRUE(data().isFirstAcessApp());
    EXPECT_THAT(textOf("dialog"), HasSubstr("could not be read"));
    EXPECT_THAT(illegibleTexts(), SizeIs(0));
    tap("dialog/yes");
    quit();
    EXPECT_THAT(keptCopies(".damaged"), ElementsAre(foreign, foreign));
}

TEST_F(DataManagerTest, AnUnreadableFileWithoutABackupStillEndsInARunningGame) {
    using Damage = std::function<void(std::string&)>;
    const Damage damages[] = {
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(bytes.size() - 20); },
        [](std::string& bytes) { bytes.back() ^= 0x40; },
        [](std::string& bytes) {
            bytes = envelope::withLength("0123456789abcdef") +
                    envelope::withLength(std::string(48, 'x'));
        },
    };
    // As a release from before the backups left them.
    for (const std::string& name : {file, folder + "/systemData_messagePack_gameData.bytes"}) {
        // Spoils one record at a time, four ways for each of the two files, while the other record
        // stays intact. Emptying the folder first keeps the copies of an earlier round out of the
        // final check.
        for (std::size_t kind = 0; kind < std::size(damages); ++kind) {
            SCOPED_TRACE(name + " " + std::to_string(kind));
            std::filesystem::remove_all(folder);
            writeSave([](saveData& save) { save.money = 777; }, {.freeFlayerTime = 50});
            // writeSave leaves a backup from which the record would be restored. Without it the
            // damaged record has to begin anew.
            std::filesystem::remove(name + ".bak");
            std::string bytes = host.files.read(name);
            damages[kind](bytes);
            host.files.write(name, bytes);

            start("fieldSean");
            wait(1);
            const bool isProgress = name == file;
            // Lost progress means 0 coins, with the cool-down still near its 50 seconds and so
            // above 40. Lost clocks leave the 777 coins and no cool-down, so the comparison below
            // gives false.
            EXPECT_EQ(saved().money, isProgress ? 0 : 777);
            // The cool-down goes on from where it was, or there is none.
            EXPECT_EQ(data().systemSaveObj.freeFlayerTime > 40, isProgress);
            EXPECT_THAT(textOf("dialog"), HasSubstr(isProgress ? "could not be read" : "damaged"));
            tap("dialog/yes");
            // Longer than the 33 seconds between timed saves, so the kept copy is compared after
            // the game has had the chance to save again.
            wait(40);
            quit();
            EXPECT_THAT(keptCopies(".damaged"), ElementsAre(bytes));
        }
    }
}

TEST_F(DataManagerTest, WhatTheGameDoesNotHaveIsDroppedAndTheRestIsKept) {
    writeSave([](saveData& save) {
        save.money = 123;
        save.hasChara.insert({{999, true}, {1, false}});
        save.hasCharaField = {{-4, 2}, {0, 3}};
        save.setPositionCanDoCharaID = {999};
        save.mangaIndex = {40};
        save.hasItem = {{0, false}, {77, false}, {1, false}};
        save.itemSituation = {{0, itemSituation::SET}, {77, {}}, {1, itemSituation::SET}};
        save.hasItemPos = {{500, 0}, {1, 77}, {2, 1}};
        save.foodSituation[9] = itemSituation::SET;
        save.itemSituationFor2[-1] = itemSituation::SET;
        save.hasStory[300] = true;
        save.tableCount = 60;
        save.moveAndZoom = 9;
        save.roomSpriteName = "../nowhere";
        save.showLevelUpStory = 4000;
        save.levelGoalCount = {{Goal::chara, 1}, {Goal::food, 2}, {Goal::item, 0}};
        save.levelAryIndex = {{Goal::chara, 4000}, {Goal::food, 1}, {Goal::item, 2}};
    });
    // Read before the start, so the copy named ".original" can be compared with the bytes as they
    // were before the repair.
    const std::string original = host.files.read(file);
    start("fieldSean");
    wait(1);

    EXPECT_EQ(saved().money, 123);
    EXPECT_THAT(saved().hasChara, Not(Contains(Key(999))));
    EXPECT_THAT(saved().hasChara, Contains(Key(1)));
    EXPECT_THAT(saved().mangaIndex, SizeIs(10));
    // Key and value are both checked: {500, 0} goes because of its key and {1, 77} because of its
    // value, which leaves {2, 1}.
    EXPECT_THAT(saved().hasItemPos, ElementsAre(Pair(2, 1)));
    // Item 0 was SET, but its entry under 500 is dropped, so it falls back to DISABLE. Item 1
    // keeps both its entry under 2 and SET.
    EXPECT_THAT(saved().itemSituation,
                ElementsAre(Pair(0, itemSituation::DISABLE), Pair(1, itemSituation::SET)));
    // Numbers out of range are lowered, 60 to 6 and 9 to 2, whereas the level index 4000 starts
    // again at 0.
    EXPECT_EQ(saved().tableCount, 6);
    EXPECT_EQ(saved().moveAndZoom, 2);
    EXPECT_EQ(saved().levelAryIndex.at(Goal::chara), 0);
    EXPECT_EQ(saved().levelGoalCount.at(Goal::food), 2);
    EXPECT_THAT(keptCopies(".original"), ElementsAre(original));
}

TEST_F(DataManagerTest, AnUnknownWallpaperAloneAlsoKeepsTheFileAsItWas) {
    // The wallpaper is the one bad value here, so its repair must be enough by itself to have the
    // original kept.
    writeSave([](saveData& save) { save.roomSpriteName = "room99"; });
    const std::string original = host.files.read(file);
    start("fieldSean");
    wait(1);
    EXPECT_EQ(saved().roomSpriteName, "");
    EXPECT_THAT(keptCopies(".original"), ElementsAre(original));
}

TEST_F(DataManagerTest, AShortRecordOfAnEarlyReleaseIsPlayable) {
    // The record holds fewer fields than saveData has now, and the absent ones take their
    // defaults, such as -1 below. Id 0 is added behind 3 and 1, whose order stays as it was.
    host.files.write(file, envelope::seal("\x93\x82\x03\xc2\x01\xc2\xc0\xc0"));
    start("fieldSean");
    wait(1);
    EXPECT_THAT(saved().hasChara, ElementsAre(Key(3), Key(1), Key(0)));
    EXPECT_EQ(saved().showLevelUpStory, -1);
}

TEST_F(DataManagerTest, TheFixUpsRunOnceAfterAnUpdate) {
    startWith([](saveData& save) {
        save.nowLevel = 23;
        save.hasItemFor2.insert({{2, false}, {3, false}});
        save.itemSituationFor2.insert({{2, itemSituation::SET}, {3, itemSituation::SALE}});
    });
    EXPECT_FALSE(saved().hasItemFor2.contains(10));

    // A version that differs from the stored one sets off the fix-ups: item 10, absent until now,
    // appears as SALE. The locale is changed so that the dialog's Japanese text can be checked.
    host.device.details.version = "99.0";
    host.device.details.locale = "ja_JP";
    restart();
    wait(0.5);
    EXPECT_TRUE(data().isNewVersion());
    EXPECT_EQ(saved().itemSituationFor2.at(10), itemSituation::SALE);
    EXPECT_EQ(saved().tableCount, 3);
    EXPECT_THAT(textOf("dialog"), HasSubstr("更新ありがとうございます"));

    restart();
    EXPECT_FALSE(data().isNewVersion());
    // A save without a stored version counts as an update as well, unlike a first start, where
    // there is no save either and isNewVersion() is false.
    keyValueStore().deleteKey("app_version");
    restart();
    EXPECT_TRUE(data().isNewVersion());
}

TEST_F(DataManagerTest, EveryPictureThatTheTablesNameLoads) {
    startWith();
    // A frame that did not load is recorded as an empty name, so it keeps its place in the list
    // and the failure shows which picture is missing.
    const auto expectFrames = [](const std::vector<std::string>& names) {
        std::vector<std::string> loaded;
        for (const SpriteRef& frame : data().loadSprites(contentsType::chara, names)) {
            loaded.push_back(frame ? frame->name() : "");
        }
        EXPECT_EQ(loaded, names);
    };
    const auto expectSprite = [](contentsType kind, const std::string& name) {
        const SpriteRef sprite = data().loadSprite(kind, name);
        EXPECT_EQ(sprite ? sprite->name() : "", name);
    };
    for (const chara_spritsContents& looks : data().charaSprite->chara) {
        expectSprite(contentsType::chara, looks.idleImgName);
        for (const auto& names : {looks.walkImgName, looks.eatImgName, looks.playImgName}) {
            expectFrames(names);
        }
    }
    for (const auto& play : data().defaultCharaPlaySprite->play) expectFrames(play.spriteImgName);
    for (const auto& toy : data().itemState->param) expectSprite(contentsType::item, toy.spriteImg);
    for (const FoodRow& food : data().foodState->param) {
        expectSprite(contentsType::food, food.foodImgName);
        expectSprite(contentsType::food, food.foodEmptyImg);
    }

    // Shows that a missing picture really gives null, on which the checks above rely. The error it
    // logs is taken out so that it does not fail the test.
    EXPECT_EQ(data().loadSprite(contentsType::chara, "x"), nullptr);
    EXPECT_EQ(host.log.takeErrors("xって画像はないよ"), 1);
}

}  // namespace
}  // namespace poyorin
