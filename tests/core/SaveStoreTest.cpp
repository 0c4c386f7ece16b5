/*
 * Checks that a save survives failed writes, damaged files and a change of back end. Each test
 * makes the file system fail or overwrites a copy, then opens a new SaveStore, so that what it
 * reads comes from the disk and not from memory. A save keeps a main file and a backup; loading
 * falls back to the backup, reports the damage and sets damaged files aside under new names. The
 * older saveMsgPack works in a folder of its own and takes over under one condition.
 */
#include <filesystem>

#include "core/save/SaveStore.h"
#include "support/EngineTest.h"

namespace poyorin {
namespace {

using platform::FileError;
using ::testing::AnyOf;
using ::testing::UnorderedElementsAre;

class SaveStoreTest : public support::DriverTest {
protected:
    const std::string folder = host.device.details.internalFolder;
    const std::string file = folder + "/saveData_messagePack_gameData.bytes";
    const std::string backup = file + ".bak";

    /// As a new start of the game would find it.
    SaveStore open() { return {host.files, host.clock, host.device.details}; }
    int moneyOnDisk() { return open().load<saveData>().record.money; }

    saveMsgPack legacy() { return {host.files, host.clock, host.device.details.persistentFolder}; }

    /// From this change on, nothing reaches the disk.
    void failFrom(int step) {
        // Counts down across calls: with step 2 two changes go through, and from the third on all
        // fail until shouldFail is reset.
        host.files.shouldFail = [step](const std::string&) mutable { return step-- <= 0; };
    }

    // False means the store reported a file error; other exceptions pass through and fail the
    // test.
    static bool trySave(SaveStore& store, int money) {
        try {
            store.save(saveData{.money = money});
            return true;
        } catch (const FileError&) {
            return false;
        }
    }

    // Returns contents, not names, because names differ from copy to copy and only the contents
    // show which damaged file was kept.
    std::vector<std::string> setAside() {
        std::vector<std::string> contents;
        for (const std::string& name : host.files.list(folder)) {
            if (name.find(".damaged-20260302") == name.npos) continue;
            contents.push_back(host.files.read(folder + "/" + name));
        }
        return contents;
    }
};

// Bounds the failure points tried: from 0, where no change succeeds, to 6, where six do.
constexpr int mostSteps = 7;

TEST_F(SaveStoreTest, AWriteThatFailsAtAnyStepLeavesTheOldRecordOrTheNew) {
    for (int step = 0; step < mostSteps; ++step) {
        SaveStore store = open();
        ASSERT_TRUE(trySave(store, 1));
        failFrom(step);
        const bool succeeded = trySave(store, 2);
        host.files.shouldFail = nullptr;

        const auto loaded = open().load<saveData>();
        // The outcome has to match what save reported: 2 only if it returned normally, otherwise
        // still 1.
        EXPECT_EQ(loaded.record.money, succeeded ? 2 : 1) << step;
        EXPECT_EQ(loaded.damage, SaveDamage::none) << step;
        // The same store must recover from its failed save without being reopened.
        EXPECT_TRUE(trySave(store, 3));
        EXPECT_EQ(moneyOnDisk(), 3) << step;
    }
}

TEST_F(SaveStoreTest, TwoInterruptedRecoveriesKeepTheLastGoodCopyAndTheDamagedOne) {
    // Plays one start that breaks down at the given step. Loading has to work even when no change
    // is possible, and the save may fail, so its result is not looked at.
    const auto recoverUntil = [this](int step) {
        failFrom(step);
        SaveStore store = open();
        EXPECT_THAT(store.load<saveData>().record.money, AnyOf(1, 2));
        trySave(store, 2);
        host.files.shouldFail = nullptr;
    };
    for (int steps = 0; steps < mostSteps * mostSteps; ++steps) {
        SCOPED_TRACE(steps);
        std::filesystem::remove_all(folder);
        open().save(saveData{.money = 1});
        host.files.write(file, "damaged");
        // One counter covers each pair of failure points: 17 gives step 2 for the first recovery
        // and 3 for the second.
        recoverUntil(steps / mostSteps);
        recoverUntil(steps % mostSteps);
        EXPECT_THAT(moneyOnDisk(), AnyOf(1, 2));
        // Exactly one copy: an interrupted move must neither lose the damaged file nor leave it
        // twice.
        EXPECT_THAT(setAside(), UnorderedElementsAre("damaged"));
    }
}

TEST_F(SaveStoreTest, NoFlippedBitInEitherCopyChangesTheRecord) {
    const saveData record{.hasChara = {{0, true}, {4, false}, {9, true}}, .money = 1};
    open().save(record);
    for (const std::string& path : {file, backup}) {
        const std::string sound = host.files.read(path);
        for (std::size_t at = 0; at < sound.size(); ++at) {
            std::string flipped = sound;
            // Changes the lowest bit of one byte at a time. Damage in the main file is reported as
            // restored, while damage in the backup alone goes unreported because the main file is
            // still good.
            flipped[at] ^= 1;
            host.files.write(path, flipped);
            const auto loaded = open().load<saveData>();
            EXPECT_EQ(loaded.record, record) << at;
            EXPECT_EQ(loaded.damage, path == file ? SaveDamage::restored : SaveDamage::none) << at;
        }
        // Repairs this copy before the other one is damaged, since the record needs one good copy.
        host.files.write(path, sound);
    }
}

TEST_F(SaveStoreTest, EveryDamagedCopyIsKeptUnderANameOfItsOwn) {
    open().save(saveData{.money = 1});
    host.files.write(file, "first");
    // The load itself has to move the first file away, because the next write replaces whatever
    // lies at that path.
    EXPECT_EQ(open().load<saveData>().damage, SaveDamage::restored);

    host.files.write(file, "second");
    host.files.write(backup, "third");
    SaveStore store = open();
    const auto loaded = store.load<saveData>();
    EXPECT_EQ(loaded.damage, SaveDamage::lost);
    EXPECT_EQ(loaded.record, saveData{});
    // Saving after a total loss must not overwrite the damaged copies; all three are still found.
    store.save(loaded.record);
    EXPECT_THAT(setAside(), UnorderedElementsAre("first", "second", "third"));
}

TEST_F(SaveStoreTest, ADamagedFileThatCannotBeMovedIsSavedAround) {
    open().save(saveData{.money = 1});
    host.files.write(file, "stuck");
    // Only paths that begin with the backup's can be changed. Reading is not affected, as the
    // checks at the end read while this is set.
    host.files.shouldFail = [&](const std::string& path) { return !path.starts_with(backup); };
    SaveStore store = open();
    store.load<saveData>();
    EXPECT_TRUE(trySave(store, 2));
    EXPECT_EQ(host.files.read(file), "stuck");
    // The new record comes from the backup, since the main file is still unreadable.
    EXPECT_EQ(moneyOnDisk(), 2);
}

TEST_F(SaveStoreTest, TheOldBackEndIsUsedOnceItHasHadAClockRecord) {
    open().save(saveData{.money = 1});
    legacy().save(saveData{.money = 50});
    // A record in the old folder alone does not bring the old back end into play.
    EXPECT_EQ(moneyOnDisk(), 1);

    const std::string clocks = host.device.details.persistentFolder + "/systemData_gameData.bytes";
    // The clock file's presence decides, not its contents: it is damaged and reported as lost, yet
    // stores opened later read the old folder and find 50.
    host.files.write(clocks, "damaged");
    EXPECT_EQ(open().load<systemData>().damage, SaveDamage::lost);
    EXPECT_EQ(moneyOnDisk(), 50);

    const std::string ignored = host.files.read(file);
    open().save(saveData{.money = 51});
    EXPECT_EQ(legacy().load<saveData>().record.money, 51);
    // Saves now go to the old folder only; the other file keeps its bytes.
    EXPECT_EQ(host.files.read(file), ignored);
}

TEST_F(SaveStoreTest, APlainFileIsNamedAfterItsTypeAndCanBeCleared) {
    localSave saves(host.files, host.clock, folder);
    saves.save(systemData{.freeFlayerTime = 7}, "");
    EXPECT_EQ(host.files.read(folder + "/systemData_gameData.bytes"),
              std::string("\6\0\0\0\x95\xa0\7\0\0\xc3", 10));
    EXPECT_EQ(saves.load<systemData>("").record.freeFlayerTime, 7);

    saves.clearData<systemData>("");
    EXPECT_FALSE(saves.hasFile<systemData>(""));
    // A file that is not there counts as a fresh start, not as damage.
    EXPECT_EQ(saves.load<systemData>("").damage, SaveDamage::none);
}

}  // namespace
}  // namespace poyorin
