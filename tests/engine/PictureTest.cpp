#include <atomic>

#include "engine/graphics/PictureDecoder.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "platform/Display.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// A picture whose file changes behind its back, so that the screen tells when it was read.
class PictureTest : public support::EngineTest {
protected:
    void SetUp() override {
        host.enableDrawing();
        EngineTest::SetUp();
        writeFile(10);
        Object& canvas = makeCanvas(newObject(), 0).object();
        image = canvas.addChild("picture").sized(64, 64).add<Image>();
        image->sprite = std::make_shared<Sprite>("picture", SpriteShape{{64, 64}}, file());
    }

    std::string file() const { return host.temporaryFolder.path() + "/picture.png"; }

    void writeFile(std::uint8_t red) {
        platform::Bitmap bitmap(128, 128);
        std::ranges::fill(bitmap.pixels, 255);
        for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) bitmap.pixels[at] = red;
        host.files.write(file(), app().service<platform::PngCodec>().encode(bitmap));
    }

    static int shownRed() { return *app().captureScreen().at(640, 360); }

    Ref<Image> image;
};

TEST_F(PictureTest, StaysWhileItIsShownAndIsReadAgainAfterALongAbsence) {
    EXPECT_EQ(shownRed(), 10);
    writeFile(200);
    wait(60);
    EXPECT_EQ(shownRed(), 10);

    image->object().setActive(false);
    wait(60);
    app().draw();
    image->object().setActive(true);
    EXPECT_EQ(shownRed(), 200);
}

TEST_F(PictureTest, LoadsAFinerLevelOnlyOnceItIsShownLarge) {
    image->object().sized(16, 16);
    EXPECT_EQ(shownRed(), 10);
    writeFile(200);
    image->object().sized(64, 64);
    EXPECT_EQ(shownRed(), 200);
}

TEST_F(PictureTest, ADamagedFileIsReportedOnce) {
    host.files.write(file(), "no picture");
    EXPECT_EQ(shownRed(), 0);
    EXPECT_EQ(shownRed(), 0);
    EXPECT_EQ(host.log.takeErrors("is no PNG"), 1);
}

TEST(PictureDecoderTest, DecodesEachPictureOnceWhicheverThreadComesToItFirst) {
    std::atomic<int> runs = 0;
    const auto decodeOne = [&runs] {
        ++runs;
        return Levels(1);
    };
    const auto job = std::make_shared<DecodingJob>(decodeOne);
    auto result = job->result();
    job->run();
    job->run();
    EXPECT_EQ(result.get().size(), 1U);
    EXPECT_EQ(runs, 1);

    runs = 0;
    std::vector<std::future<Levels>> results;
    {
        PictureDecoder decoder;
        for (int picture = 0; picture < 50; ++picture) {
            const auto each = std::make_shared<DecodingJob>(decodeOne);
            results.push_back(each->result());
            decoder.post(each);
            // A frame that cannot do without this one does not wait behind the rest.
            if (picture % 10 == 0) each->run();
        }
        for (auto& each : results) EXPECT_EQ(each.get().size(), 1U);
    }
    EXPECT_EQ(runs, 50);
}

}  // namespace
}  // namespace engine
