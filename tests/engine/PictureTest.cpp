#include <atomic>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/graphics/PictureDecoder.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "platform/Display.h"
#include "platform/desktop/LibPngCodec.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Counts how often each content is decoded, on whichever thread.
class CountingCodec : public platform::desktop::LibPngCodec {
public:
    int decodings(const std::string& png) const {
        const std::lock_guard lock(mutex_);
        const auto found = decodings_.find(png);
        return found == decodings_.end() ? 0 : found->second;
    }

    platform::Bitmap decode(std::string_view png, const std::stop_token& stop) const override {
        {
            const std::lock_guard lock(mutex_);
            ++decodings_[std::string(png)];
        }
        return LibPngCodec::decode(png, stop);
    }

private:
    mutable std::mutex mutex_;
    mutable std::map<std::string, int, std::less<>> decodings_;
};

/// A picture whose file changes behind its back, so that the screen tells when it was read.
class PictureTest : public support::DrawnPicturesTest<CountingCodec> {
protected:
    void SetUp() override {
        DrawnPicturesTest::SetUp();
        image = addImage("picture", 64, 128);
        writeFile(10);
    }

    /// A picture at the middle of the screen of `side` points, drawn from a file of `pixels`.
    Ref<Image> addImage(const std::string& name, float side, int pixels) {
        const std::string file = host.temporaryFolder.path() + "/" + name + ".png";
        files_[name] = {file, pixels};
        Ref<Image> added = canvas->addChild(name).sized(side, side).add<Image>();
        added->sprite = std::make_shared<Sprite>(name, SpriteShape{{side, side}}, file);
        return added;
    }

    /// Pictures named `prefix` and a number, out of sight, with files of red 10.
    std::vector<Ref<Image>> addHiddenImages(const std::string& prefix, int count, float side,
                                            int pixels) {
        image->object().setActive(false);
        std::vector<Ref<Image>> added;
        for (int each = 0; each < count; ++each) {
            const std::string name = fmt::format("{}{}", prefix, each);
            added.push_back(addImage(name, side, pixels));
            added.back()->object().setActive(false);
            writeFile(10, name);
        }
        return added;
    }

    /// Shows `shown` alone of `images`, or none of them, and gives the red in the middle.
    static int showOnly(const std::vector<Ref<Image>>& images, const Ref<Image>& shown) {
        for (const Ref<Image>& each : images) each->object().setActive(each == shown);
        return shownRed();
    }

    /// Shows each of `images` alone for a tenth of a second, after which its file changes to red
    /// 200.
    void showInTurnAndRewrite(const std::vector<Ref<Image>>& images) {
        for (const Ref<Image>& each : images) {
            EXPECT_EQ(showOnly(images, each), 10);
            wait(0.1);
            writeFile(200, each->object().name);
        }
    }

    /// The red that each of `images` shows, shown alone in turn.
    static std::vector<int> redsInTurn(const std::vector<Ref<Image>>& images) {
        std::vector<int> reds;
        reds.reserve(images.size());
        for (const Ref<Image>& each : images) reds.push_back(showOnly(images, each));
        return reds;
    }

    std::string file(const std::string& name = "picture") const { return files_.at(name).first; }

    void writeFile(std::uint8_t red, const std::string& name = "picture") {
        const auto& [file, pixels] = files_.at(name);
        platform::Bitmap bitmap(pixels, pixels);
        std::ranges::fill(bitmap.pixels, 255);
        for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) bitmap.pixels[at] = red;
        host.files.write(file, app().service<platform::PngCodec>().encode(bitmap));
    }

    Ref<Image> image;

private:
    std::map<std::string, std::pair<std::string, int>> files_;
};

TEST_F(PictureTest, StaysWhileItIsShownAndIsReadAgainAfterALongAbsence) {
    EXPECT_EQ(shownRed(), 10);
    writeFile(200);
    wait(60);
    EXPECT_EQ(shownRed(), 10);

    image->object().setActive(false);
    wait(60);
    playFrame();
    image->object().setActive(true);
    EXPECT_EQ(shownRed(), 200);
}

TEST_F(PictureTest, KeepsTheLastSeenOfThePicturesOutOfSightWhileTheyAreFew) {
    // A tenth of the screen, with a file of twice the pixels, takes a little over 3 MB.
    const auto frames = addHiddenImages("frame", 6, 400, 800);
    // Frames of an animation that come round within a second all stay, more than the reserve.
    for (int round = 0; round < 3; ++round) showInTurnAndRewrite(frames);

    // Out of sight for longer, only the last seen stay in the reserve: here, three of them.
    showOnly(frames, nullptr);
    wait(2);
    playFrame();
    EXPECT_EQ(redsInTurn(frames), (std::vector{200, 200, 200, 10, 10, 10}));
}

TEST_F(PictureTest, APictureLetGoAndShownAgainCountsOnceInTheReserve) {
    const auto frames = addHiddenImages("frame", 4, 400, 800);
    showInTurnAndRewrite(frames);
    showOnly(frames, nullptr);
    wait(2);
    playFrame();
    // The first seen did not fit, and is read again.
    EXPECT_EQ(showOnly(frames, frames[0]), 200);
    for (const Ref<Image>& each : frames) writeFile(250, each->object().name);

    // With the last in sight, the three others fit the reserve.
    showOnly(frames, frames[3]);
    wait(2);
    playFrame();
    EXPECT_EQ(redsInTurn(frames), (std::vector{200, 10, 10, 10}));
}

TEST_F(PictureTest, APictureAsLargeAsTheScreenGoesToTheReserveOnceItIsOutOfSight) {
    const auto pages = addHiddenImages("page", 3, 700, 1300);
    showInTurnAndRewrite(pages);
    showOnly(pages, nullptr);

    // Each takes over 6 MB, so of those turned away from only the last stays.
    EXPECT_EQ(redsInTurn({pages.rbegin(), pages.rend()}), (std::vector{10, 200, 200}));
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

TEST_F(PictureTest, AFileThatCannotBeDecodedIsDecodedOnceForAsLongAsItStaysAsItWas) {
    const std::string damaged = "no picture";
    const Ref<Image> missing = addImage("missing", 64, 128);
    image->object().setActive(false);
    missing->object().setActive(false);
    host.files.write(file(), damaged);
    // Each time let go while out of sight, asked for ahead as a scene load does, and shown.
    for (int round = 0; round < 3; ++round) {
        wait(11);
        playFrame();
        image->sprite->prefetch();
        missing->sprite->prefetch();
        playFrame();
        image->object().setActive(true);
        missing->object().setActive(true);
        EXPECT_EQ(shownRed(), 0);
        image->object().setActive(false);
        missing->object().setActive(false);
    }
    EXPECT_EQ(codec->decodings(damaged), 1);
    EXPECT_EQ(host.log.takeErrors("The picture picture cannot be drawn: " + file() + " is no PNG"),
              1);
    EXPECT_EQ(host.log.takeErrors("The picture missing cannot be drawn"), 1);

    // Written anew, the file is tried again once the picture was let go.
    writeFile(200);
    wait(11);
    playFrame();
    image->object().setActive(true);
    EXPECT_EQ(shownRed(), 200);
}

/// Ends the test program when what it guards does not finish in time, as a frame that never
/// ends would otherwise hang the test.
class Deadline {
public:
    explicit Deadline(std::chrono::seconds limit)
        : watcher_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, limit, [this] { return isOver_; })) {
                  std::fputs("A frame did not end in time\n", stderr);
                  std::abort();
              }
          }) {}
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline() {
        {
            const std::lock_guard lock(mutex_);
            isOver_ = true;
        }
        ended_.notify_one();
        watcher_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool isOver_ = false;
    std::thread watcher_;
};

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinite = std::numeric_limits<float>::infinity();

TEST_F(PictureTest, APictureThatWasLetGoComesBackAsANewOneAtAnyShownSize) {
    EXPECT_EQ(shownRed(), 10);
    image->object().setActive(false);
    wait(11);
    playFrame();
    writeFile(200);

    // Animations start from nothing, and odd sums can make a scale that is no number.
    image->object().setActive(true);
    const Deadline deadline(std::chrono::seconds(20));
    for (const float scale : {0.0F, -1.0F, notANumber, infinite, -infinite, 0.001F}) {
        image->object().scale = {scale, scale};
        playFrame();
    }
    image->object().scale = {1, 1};
    EXPECT_EQ(shownRed(), 200);
}

/// Pictures as the residency holds them, in an application whose clock tells when they go.
using ResidentTest = support::EngineTest;

TEST_F(ResidentTest, ChoosesALevelThereIsForEveryShownWidth) {
    struct Case {
        std::size_t levels;
        float shownWidth;
        std::size_t level;
    };
    const Case cases[] = {
        {0, 100, 0},      {0, 0, 0},         {0, notANumber, 0}, {1, 0, 0},
        {1, 1, 0},        {3, 400, 0},       {3, 100, 1},        {3, 40, 2},
        {3, 1, 2},        {3, 0, 2},         {3, -5, 2},         {3, notANumber, 2},
        {3, infinite, 0}, {3, -infinite, 2}, {2, 1, 1},          {3, 1e-30F, 2},
    };
    for (const auto& [levels, shownWidth, level] : cases) {
        Resident picture;
        picture.levels = levels;
        picture.width = 400;
        EXPECT_EQ(picture.levelFor(shownWidth), level) << levels << " levels at " << shownWidth;
    }

    // A level that is not there yet is stood in for by the nearest coarser one, never a finer.
    struct Stand {
        std::array<bool, mostLevels> made;
        std::size_t levels;
        std::size_t asked;
        std::optional<std::size_t> given;
    };
    const Stand stands[] = {
        {{true, true, true}, 3, 1, 1},
        {{false, true, true}, 3, 0, 1},
        {{false, false, true}, 3, 0, 2},
        {{true, false, false}, 3, 1, std::nullopt},
        {{true, true, true}, 3, 3, std::nullopt},
        // Textures beyond its levels are none of its own.
        {{false, false, true}, 2, 0, std::nullopt},
        {{false, false, false}, 0, 0, std::nullopt},
    };
    for (const auto& [made, levels, asked, given] : stands) {
        Resident picture;
        picture.levels = levels;
        for (std::size_t level = 0; level < mostLevels; ++level) {
            if (made[level]) picture.textures[level] = std::make_unique<platform::Texture>();
        }
        const platform::Texture* expected = given ? picture.textures[*given].get() : nullptr;
        EXPECT_EQ(picture.textureFrom(asked), expected)
            << "level " << asked << " of " << levels << ", made " << int(made[0]) << int(made[1])
            << int(made[2]);
    }
}

TEST_F(ResidentTest, APictureLetGoIsLeftExactlyAsANewOne) {
    const auto uploaded = [] {
        auto picture = std::make_shared<Resident>();
        for (auto& texture : picture->textures) texture = std::make_unique<platform::Texture>();
        picture->levels = mostLevels;
        picture->width = 400;
        picture->bytes = 1 << 20;
        picture->isLarge = true;
        picture->isExpected = true;
        picture->isUnreadable = true;
        picture->lastWanted = app().time();
        return picture;
    };
    const auto seen = uploaded();
    const auto unseen = uploaded();
    residency().releaseWhenIdle(seen);
    residency().releaseWhenIdle(unseen);
    // Frames that are drawn let go; the one seen all along stays.
    for (int second = 0; second < 11; ++second) {
        wait(1);
        seen->lastWanted = app().time();
        playFrame();
    }
    EXPECT_EQ(seen->width, 400);
    EXPECT_NE(seen->textureFrom(0), nullptr);

    const Resident fresh;
    EXPECT_EQ(unseen->levels, fresh.levels);
    EXPECT_EQ(unseen->width, fresh.width);
    EXPECT_EQ(unseen->bytes, fresh.bytes);
    EXPECT_EQ(unseen->lastWanted, fresh.lastWanted);
    EXPECT_EQ(unseen->isLarge, fresh.isLarge);
    EXPECT_EQ(unseen->isExpected, fresh.isExpected);
    EXPECT_EQ(unseen->isUnreadable, fresh.isUnreadable);
    EXPECT_FALSE(unseen->decoding.valid());
    EXPECT_EQ(unseen->job, nullptr);
    for (const auto& texture : unseen->textures) EXPECT_EQ(texture, nullptr);
    for (const float width : {0.0F, 1.0F, 100.0F, 400.0F, notANumber, infinite}) {
        EXPECT_EQ(unseen->levelFor(width), fresh.levelFor(width)) << width;
        EXPECT_EQ(unseen->textureFrom(unseen->levelFor(width)), nullptr) << width;
    }
}

TEST_F(PictureTest, KeepingOnlyTheDrawnLetsGoOfAPictureAsSoonAsAFrameLeavesItOut) {
    residency().keepsOnlyTheDrawn = true;
    EXPECT_EQ(shownRed(), 10);
    writeFile(200);
    playFrame();
    EXPECT_EQ(shownRed(), 10);

    image->object().setActive(false);
    playFrame();
    image->object().setActive(true);
    EXPECT_EQ(shownRed(), 200);
}

TEST(PictureDecoderTest, DecodesEachPictureOnceWhicheverThreadComesToItFirst) {
    std::atomic<int> runs = 0;
    const auto decodeOne = [&runs](const std::stop_token& /*stop*/) {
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
