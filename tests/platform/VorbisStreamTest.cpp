/*
 * Compares the sound that VorbisStream gives piece by piece with what SDL_mixer decodes from the
 * same file in one go. The fixture opens the mixer on a dummy driver, notes its output format and
 * loads one ogg file, which the tests stream once, looped or damaged. The comparison is byte for
 * byte, so both sides must use that same output format.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SdlAudioOut.h"
#include "platform/desktop/VorbisStream.h"

namespace {

using platform::desktop::VorbisStream;
using Samples = std::vector<std::uint8_t>;

class VorbisStreamTest : public testing::Test {
protected:
    void SetUp() override {
        // SDL picks its driver when audio is opened, so this has to come first. The dummy driver
        // needs no sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
        output_ = platform::desktop::SdlAudioOut::mixerOutput();
        std::ifstream in(platform::desktop::findAssetFolder() + "/sound/BGM/ambient_birds.ogg",
                         std::ios::binary);
        file_ = std::make_shared<const std::string>(std::istreambuf_iterator<char>(in),
                                                    std::istreambuf_iterator<char>());
        ASSERT_FALSE(file_->empty());
    }
    void TearDown() override { Mix_CloseAudio(); }

    /// The samples that the mixer decodes the whole file to.
    Samples decodedWhole() const {
        // The final 1 has the mixer close the SDL_RWops. The bytes stay owned by file_, which
        // outlives the call.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file_->data(), int(file_->size())), 1);
        EXPECT_NE(chunk, nullptr) << Mix_GetError();
        if (!chunk) return {};
        // The samples are copied out because Mix_FreeChunk frees the buffer.
        Samples samples(chunk->abuf, chunk->abuf + chunk->alen);
        Mix_FreeChunk(chunk);
        return samples;
    }

    /// Takes `length` bytes from the stream in pieces as large as the mixer asks for.
    static Samples take(VorbisStream& stream, std::size_t length) {
        // The filler is not zero, so a byte that fill leaves unwritten cannot pass for silence.
        Samples samples(length, 0xAB);
        for (std::size_t at = 0; at < length; at += 4096) {
            // The last piece may be shorter: 10,000 bytes are taken as 4096, 4096 and 1808.
            stream.fill(std::span(samples).subspan(at, std::min<std::size_t>(4096, length - at)));
        }
        return samples;
    }

    SDL_AudioSpec output_{};
    std::shared_ptr<const std::string> file_;
};

TEST_F(VorbisStreamTest, GivesWhatTheWholeFileDecodesToThenSilence) {
    const Samples whole = decodedWhole();
    ASSERT_EQ(VorbisStream::decodedBytes(file_), (long long)whole.size());

    VorbisStream stream(file_, false, output_);
    const Samples streamed = take(stream, whole.size() + 10'000);
    EXPECT_TRUE(std::equal(whole.begin(), whole.end(), streamed.begin()));
    EXPECT_TRUE(std::all_of(streamed.begin() + std::ptrdiff_t(whole.size()), streamed.end(),
                            [](std::uint8_t sample) { return sample == 0; }));
    EXPECT_TRUE(stream.hasEnded());
}

TEST_F(VorbisStreamTest, ALoopBeginsAgainRightAfterItsEnd) {
    const Samples whole = decodedWhole();
    VorbisStream stream(file_, true, output_);
    // The second copy has to start at byte whole.size() exactly. A gap or a lost sample at the
    // seam would shift all that follows.
    const Samples twice = take(stream, 2 * whole.size());
    EXPECT_TRUE(std::equal(whole.begin(), whole.end(), twice.begin()));
    EXPECT_TRUE(
        std::equal(whole.begin(), whole.end(), twice.begin() + std::ptrdiff_t(whole.size())));
    EXPECT_FALSE(stream.hasEnded());
}

TEST_F(VorbisStreamTest, BytesThatAreNoVorbisGiveSilenceAndSayWhy) {
    // No bytes, a bare Ogg marker with text after it, and a real file parted at byte 3000, of
    // which neither part may open.
    for (const std::string& bytes : {std::string(), std::string("OggS not really"),
                                     file_->substr(0, 3000), file_->substr(3000)}) {
        const auto file = std::make_shared<const std::string>(bytes);
        EXPECT_EQ(VorbisStream::decodedBytes(file), -1) << bytes.size();
        for (const bool loop : {false, true}) {
            VorbisStream stream(file, loop, output_);
            // The error is there and the stream has ended before the first fill, even for a loop.
            EXPECT_FALSE(stream.error().empty());
            EXPECT_TRUE(stream.hasEnded());
            const Samples samples = take(stream, 10'000);
            EXPECT_TRUE(std::ranges::all_of(samples, [](std::uint8_t s) { return s == 0; }));
        }
    }
}

}  // namespace
