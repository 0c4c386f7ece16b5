#include "engine/assets/AssetBundle.h"
#include "engine/assets/Json.h"
#include "engine/assets/KeyValueStore.h"
#include "platform/desktop/LibPngCodec.h"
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

/// Decodes as the game's codec does, and counts what that costs.
class CountingCodec : public platform::PngCodec {
public:
    mutable int decodes = 0;
    mutable std::size_t decodedBytes = 0;

    platform::Bitmap decode(std::string_view png, const std::stop_token& stop) const override {
        ++decodes;
        auto bitmap = codec_.decode(png, stop);
        decodedBytes += bitmap.pixels.size();
        return bitmap;
    }
    std::optional<platform::PixelSize> measure(std::string_view png) const override {
        return codec_.measure(png);
    }
    std::string encode(const platform::Bitmap& bitmap) const override {
        return codec_.encode(bitmap);
    }

private:
    platform::desktop::LibPngCodec codec_;
};

TEST_F(AssetsTest, ABundleThatPacksSmallAndDecodesHugeTakesNoMoreThanItsLimit) {
    constexpr std::size_t limit = 128 << 20;
    auto& codec = host.services.provide<platform::PngCodec, CountingCodec>();
    // A picture of the largest kind takes half the limit, one of the small kind a 32nd.
    const std::string large = codec.encode({4096, 4096});
    const std::string small = codec.encode({1024, 1024});
    platform::BundleFiles files;
    for (int i = 0; i < 300; ++i) files.emplace(fmt::format("large{:03}.png", i), large);
    for (int i = 0; i < 100; ++i) files.emplace(fmt::format("small{:03}.png", i), small);

    AssetBundle bundle("blanks", files, AssetBundle::decodePictures(files, codec));
    EXPECT_EQ(codec.decodes, 8) << "a quarter of the limit is decoded ahead, in small pictures";
    EXPECT_NE(bundle.sprite("large000"), nullptr);
    EXPECT_EQ(bundle.sprite("large001"), nullptr) << "it would pass what is left";
    EXPECT_EQ(bundle.sprite("large001"), nullptr);
    EXPECT_EQ(host.log.takeErrors("The picture large001 of the bundle blanks is too large: its "
                                  "4096×4096 pixels take 64.0 MB"),
              1);
    int shown = 0;
    for (const auto& [file, png] : files) {
        shown += bundle.sprite(file.substr(0, file.size() - 4)) != nullptr;
    }
    EXPECT_EQ(shown, 1 + 8 + 8);
    EXPECT_EQ(codec.decodes, 1 + 8 + 8);
    EXPECT_LE(codec.decodedBytes, limit);
    EXPECT_EQ(host.log.takeErrors("too large"), 300 + 100 - shown - 1) << "large001 is known";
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
