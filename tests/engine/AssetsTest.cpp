/*
 * Checks how long sprites live, that faulty pictures and records are reported by name, and that
 * settings survive crashes, failed writes and damaged files. Failures are brought about through
 * the host's files, and the tests then count the errors in its log.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Json.h"
#include "engine/assets/KeyValueStore.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using AssetsTest = support::EngineTest;

struct Recipe {
    int eggs = 0;
};
READ_JSON_FIELDS(Recipe, eggs)

TEST_F(AssetsTest, OnlySpritesThatNobodyHoldsAreReleased) {
    const SpriteRef held = assets().sprite("ui/card");
    // A weak pointer does not hold the sprite, so it lasts only until the unused ones are
    // released.
    const std::weak_ptr dropped = assets().sprite("ui/pill");
    assets().releaseUnused();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(assets().sprite("ui/card"), held);
}

TEST_F(AssetsTest, ABundlesPictureHasTheSizeOfItsHeaderAndOneThatCannotBeIsNamedOnce) {
    const auto& codec = app().service<platform::PngCodec>();
    // The wide picture is one pixel over the limit of 4096, and the record is there to show that
    // only pictures become sprites.
    const platform::BundleFiles files{{"small.png", codec.encode(platform::Bitmap(4, 2))},
                                      {"broken.png", "no png"},
                                      {"wide.png", codec.encode(platform::Bitmap(4097, 1))},
                                      {"record.json", "{}"}};
    AssetBundle bundle("b", files);
    const SpriteRef small = bundle.sprite("small");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->size(), Vec2(2, 1)) << "two pixels a unit";
    EXPECT_EQ(bundle.sprite("small"), small);
    EXPECT_EQ(bundle.sprite("record"), nullptr) << "no picture";
    // The second round must answer from the remembered failure, as each picture may log just one
    // error.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(bundle.sprite("broken"), nullptr);
        EXPECT_EQ(bundle.sprite("wide"), nullptr);
    }
    EXPECT_EQ(host.log.takeErrors("The picture broken of the bundle b is no PNG"), 1);
    EXPECT_EQ(
        host.log.takeErrors("The picture wide of the bundle b is 4097×1 pixels, more than 4096"),
        1);
}

TEST_F(AssetsTest, AMissingOrMalformedAssetIsNamed) {
    EXPECT_EQ(assets().sprite("ui/nothing"), nullptr);
    EXPECT_EQ(host.log.takeErrors("ui/nothing"), 1);
    EXPECT_EQ(assets().data<Recipe>("level/status_level"), nullptr);
    EXPECT_EQ(host.log.takeErrors("level/status_level"), 1);
    EXPECT_THROW(assets().requiredData<Recipe>("nothing"), FatalError);
}

TEST_F(AssetsTest, SettingsOutliveACrashAndAFailedWrite) {
    keyValueStore().setInt("music", 7);
    keyValueStore().setString("name", "ぽよ");
    step();
    // From here writes fail: the 8 is set in memory while the file keeps the 7 saved by the step
    // before.
    host.files.shouldFail = [](const std::string&) { return true; };
    keyValueStore().setInt("music", 8);
    step();
    EXPECT_EQ(host.log.takeErrors("No space left"), 1);

    kill();
    restart();
    EXPECT_EQ(keyValueStore().getInt("music"), 7);
    EXPECT_EQ(keyValueStore().getString("name"), "ぽよ");
}

TEST_F(AssetsTest, SettingsThatCannotBeSavedAtTheEndAreOnlyLogged) {
    keyValueStore().setInt("music", 7);
    // Throws instead of returning true. The exception must end up in the log and not leave kill().
    host.files.shouldFail = [](const std::string&) -> bool {
        throw FatalError("the disk is gone");
    };
    kill();
    EXPECT_EQ(host.log.takeErrors("the disk is gone"), 1);
}

TEST_F(AssetsTest, DamagedSettingsAreSetAside) {
    const std::string folder = host.device.details.internalFolder;
    // An empty file, an object cut short, a list in place of the object, and a value of a type
    // that settings do not have.
    for (const char* damage : {"", "{\"music\": 1", "[1]", "{\"music\": [1]}"}) {
        // The app ends before the file is damaged, so its own last save cannot overwrite the
        // damage.
        quit();
        host.files.write(folder + "/settings.json", damage);
        restart(10);
        EXPECT_FALSE(keyValueStore().hasKey("music"));
        EXPECT_EQ(host.log.takeErrors("set aside"), 1) << damage;
    }
    // One file for each damage, so none replaces another that was set aside earlier.
    EXPECT_EQ(host.files.list(folder).size(), 4U);
}

}  // namespace
