#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "engine/assets/AssetBundle.h"
#include "engine/graphics/PictureDecoder.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "platform/desktop/LibPngCodec.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::SizeIs;

/// Decodes as the game's codec does, tells on which threads, and holds the decodings back while it
/// is closed: until it opens or the decoding is stopped, and ten seconds at most.
class GateCodec : public platform::desktop::LibPngCodec {
public:
    mutable std::atomic<int> decodes = 0;
    mutable std::atomic<int> onTheGameThread = 0;
    /// A decoding waited for longer than anything should have let it.
    mutable std::atomic<bool> wasHeldTooLong = false;

    void close() {
        const std::lock_guard lock(mutex_);
        isClosed_ = true;
    }
    void open() {
        {
            const std::lock_guard lock(mutex_);
            isClosed_ = false;
        }
        opened_.notify_all();
    }
    /// Waits until a decoding is held at the gate.
    bool awaitHeld() {
        std::unique_lock lock(mutex_);
        return held_.wait_for(lock, 10s, [this] { return heldCount_ > 0; });
    }

    platform::Bitmap decode(std::string_view png, const std::stop_token& stop) const override {
        ++decodes;
        if (std::this_thread::get_id() == gameThread_) ++onTheGameThread;
        {
            std::unique_lock lock(mutex_);
            ++heldCount_;
            held_.notify_all();
            const bool isOpen = opened_.wait_for(lock, stop, 10s, [this] { return !isClosed_; });
            --heldCount_;
            if (stop.stop_requested()) throw platform::DecodingStopped();
            if (!isOpen) wasHeldTooLong = true;
        }
        return LibPngCodec::decode(png, stop);
    }

private:
    std::thread::id gameThread_ = std::this_thread::get_id();
    mutable std::mutex mutex_;
    mutable std::condition_variable_any opened_;
    mutable std::condition_variable_any held_;
    mutable int heldCount_ = 0;
    bool isClosed_ = false;
};

/// Pictures from downloaded bundles, drawn.
class OutsidePictureTest : public support::DrawnPicturesTest<GateCodec> {
protected:
    /// A bundle of pictures of one red each, named as they are given.
    std::shared_ptr<AssetBundle> bundle(const std::string& name,
                                        const std::vector<std::pair<std::string, int>>& pictures,
                                        platform::PixelSize size = {64, 64}) const {
        platform::BundleFiles files;
        for (const auto& [picture, red] : pictures) {
            platform::Bitmap bitmap(size.width, size.height);
            std::ranges::fill(bitmap.pixels, 255);
            for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) {
                bitmap.pixels[at] = std::uint8_t(red);
            }
            files.emplace(picture + ".png", codec->encode(bitmap));
        }
        return std::make_shared<AssetBundle>(name, std::move(files));
    }

    /// A picture filling the middle of the screen, shown alone.
    Ref<Image> show(SpriteRef sprite) {
        for (const Ref<Object>& each : canvas->children()) each->setActive(false);
        Ref<Image> image = canvas->addChild("picture").sized(200, 200).add<Image>();
        image->sprite = std::move(sprite);
        return image;
    }
};

TEST_F(OutsidePictureTest, IsDecodedOffTheGameThreadAndNoFrameWaitsForIt) {
    codec->close();
    const auto pictures = bundle("b", {{"red", 200}});
    // Asked for, it begins to decode at once, and the frames go on while it does.
    show(pictures->sprite("red"));
    ASSERT_TRUE(codec->awaitHeld());
    for (int frame = 0; frame < 3; ++frame) playFrame();
    EXPECT_TRUE(codec->awaitHeld()) << "still held back, so no frame waited for it";
    codec->open();
    EXPECT_EQ(shownRed(), 200) << "it shows once it is ready";
    EXPECT_EQ(codec->decodes, 1);
    EXPECT_EQ(codec->onTheGameThread, 0);
    EXPECT_FALSE(codec->wasHeldTooLong);
}

TEST_F(OutsidePictureTest, AllBundlesTogetherHoldNoMoreThanTheLimitAndLetGoOfWhatIsUnseen) {
    // Four of these take the limit.
    const platform::PixelSize quarter{4096, 2048};
    ASSERT_EQ(quarter.bytes() * 4, AssetBundle::maxDecodedBytes);
    const auto first = bundle("first", {{"a", 10}, {"b", 20}}, quarter);
    const auto second = bundle("second", {{"a", 30}, {"b", 40}}, quarter);
    const auto third = bundle("third", {{"a", 50}, {"b", 60}}, quarter);
    std::vector<Ref<Image>> images;
    for (const auto& each : {first, second, third}) {
        for (const char* name : {"a", "b"}) images.push_back(show(each->sprite(name)));
    }
    const auto reds = [&images] {
        std::vector<int> shown;
        for (const Ref<Image>& each : images) {
            for (const Ref<Image>& other : images) other->object().setActive(other == each);
            shown.push_back(shownRed());
        }
        return shown;
    };
    EXPECT_EQ(reds(), (std::vector{10, 20, 30, 40, 0, 0}));
    EXPECT_EQ(reds(), (std::vector{10, 20, 30, 40, 0, 0}));
    EXPECT_EQ(codec->decodes, 4);
    // Each waits for room, and says so once.
    EXPECT_THAT(host.log.linesWith("The picture a of the bundle third waits for room: its "
                                   "4096×2048 pixels take 32.0 MB and the downloaded pictures "
                                   "have 0.0 MB left"),
                SizeIs(1));
    EXPECT_THAT(host.log.linesWith("The picture b of the bundle third waits for room"), SizeIs(1));

    // Out of sight, the first bundle's pictures are let go, which makes room for the others.
    for (const Ref<Image>& each : images) each->object().setActive(false);
    wait(11);
    playFrame();
    images[4]->object().setActive(true);
    EXPECT_EQ(shownRed(), 50);
    EXPECT_EQ(codec->decodes, 5);
    EXPECT_THAT(host.log.linesWith("waits for room"), SizeIs(2));
}

TEST(PictureDecoderEnding, StopsADecodingUnderWayWithinAFewRows) {
    support::TestHost host;
    GateCodec codec;
    codec.close();
    const std::string png = codec.encode(platform::Bitmap(64, 64));
    std::future<Levels> result;
    {
        PictureDecoder decoder;
        const auto job = std::make_shared<DecodingJob>([&codec, &png](const std::stop_token& stop) {
            return Levels{codec.decode(png, stop)};
        });
        result = job->result();
        decoder.post(job);
        ASSERT_TRUE(codec.awaitHeld());
    }
    EXPECT_THROW(result.get(), platform::DecodingStopped);
    EXPECT_FALSE(codec.wasHeldTooLong) << "the decoder waited for the decoding to end by itself";
}

}  // namespace
}  // namespace engine
