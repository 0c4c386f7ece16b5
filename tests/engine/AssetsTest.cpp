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
    const std::weak_ptr dropped = assets().sprite("ui/pill");
    assets().releaseUnused();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(assets().sprite("ui/card"), held);
}

TEST_F(AssetsTest, ABundleUsesThePicturesDecodedAheadAndDecodesTheRestWhenAsked) {
    const auto& codec = app().service<platform::PngCodec>();
    const std::string png = codec.encode(platform::Bitmap(4, 2));
    const platform::BundleFiles files{
        {"ahead.png", png}, {"broken.png", "no png"}, {"record.json", "{}"}};
    auto pictures = AssetBundle::decodePictures(files, codec);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures.at("ahead").width, 4);

    pictures.emplace("broken", platform::Bitmap(2, 2));
    AssetBundle bundle("b", files, std::move(pictures));
    EXPECT_NE(bundle.sprite("broken"), nullptr) << "its decoded picture stands in for the file";
    EXPECT_NE(bundle.sprite("ahead"), nullptr);
    AssetBundle late("b", files);
    EXPECT_NE(late.sprite("ahead"), nullptr);
    EXPECT_EQ(late.sprite("broken"), nullptr);
    EXPECT_EQ(host.log.takeErrors("broken"), 1);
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
    host.files.shouldFail = [](const std::string&) -> bool {
        throw FatalError("the disk is gone");
    };
    kill();
    EXPECT_EQ(host.log.takeErrors("the disk is gone"), 1);
}

TEST_F(AssetsTest, DamagedSettingsAreSetAside) {
    const std::string folder = host.device.details.internalFolder;
    for (const char* damage : {"", "{\"music\": 1", "[1]", "{\"music\": [1]}"}) {
        quit();
        host.files.write(folder + "/settings.json", damage);
        restart(10);
        EXPECT_FALSE(keyValueStore().hasKey("music"));
        EXPECT_EQ(host.log.takeErrors("set aside"), 1) << damage;
    }
    EXPECT_EQ(host.files.list(folder).size(), 4U);
}

}  // namespace
