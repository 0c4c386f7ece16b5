/*
 * Plays sounds through SDL_mixer without making the caller wait for a file. load starts decoding
 * on another thread, and play hands out a voice at once, which claims the first free mixer
 * channel. The voice begins to sound when its sound is decoded, either within play or in a later
 * poll, so poll has to be called regularly. Voices enter themselves in the channel table and hold
 * a reference to it, so they must be destroyed before the SdlAudioOut.
 */
#include "platform/desktop/SdlAudioOut.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <future>

#include "platform/Log.h"
#include "platform/desktop/Owned.h"
#include "platform/desktop/VorbisStream.h"

namespace platform::desktop {
namespace {

using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

/// Longer sounds, such as music and ambience, are decoded as they play.
constexpr long long streamedFrom = 1 << 20;

/// What a sound file is made into: a whole chunk, or the bytes for a stream.
struct Decoded {
    Chunk chunk;
    std::shared_ptr<const std::string> streamed;
};

Decoded decode(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        logError("The sound {} cannot be read", file);
        return {};
    }
    auto bytes = std::make_shared<const std::string>(std::istreambuf_iterator<char>(in),
                                                     std::istreambuf_iterator<char>());
    // Data that is no Ogg Vorbis gives -1 here and is therefore decoded whole. The limit of
    // 1048576 bytes is about 5.9 seconds of 16-bit stereo at 44100 Hz.
    if (VorbisStream::decodedBytes(bytes) > streamedFrom) return {nullptr, std::move(bytes)};
    // The 1 lets the mixer close the stream. The chunk holds its own decoded samples, so the
    // file's bytes may go afterwards.
    Chunk chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1));
    if (!chunk) logError("The sound {} cannot be played: {}", file, Mix_GetError());
    return {std::move(chunk), nullptr};
}

/// Reading a file, and decoding a short one, can take longer than a frame, so that happens on
/// another thread.
class MixerSound : public Sound {
public:
    MixerSound() = default;
    explicit MixerSound(const std::string& file)
        : file_(file), decoding_(std::async(std::launch::async, decode, file)) {}

    const std::string& file() const { return file_; }
    /// Null while it is being decoded, and when that has failed.
    const Decoded* decoded() {
        // get empties the future, so the result is moved out once and later calls go straight to
        // decoded_.
        if (decoding_.valid() &&
            decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            decoded_ = decoding_.get();
        }
        return decoded_.chunk || decoded_.streamed ? &decoded_ : nullptr;
    }

private:
    std::string file_;
    // A future from std::async waits in its destructor, so destroying a sound that is still being
    // decoded blocks until that is done.
    std::future<Decoded> decoding_;
    Decoded decoded_;
};

/// What a streamed voice's channel plays, for the stream to write over.
Mix_Chunk* silence() {
    static std::array<Uint8, 4096> samples{};
    static Mix_Chunk chunk{0, samples.data(), Uint32(samples.size()), MIX_MAX_VOLUME};
    return &chunk;
}

// The mixer calls this on its audio thread, and the stream overwrites the silent samples before
// they are mixed.
void fillFromStream(int /*channel*/, void* samples, int length, void* stream) {
    static_cast<VorbisStream*>(stream)->fill(
        {static_cast<std::uint8_t*>(samples), std::size_t(length)});
}

}  // namespace

class SdlAudioOut::MixerVoice : public Voice {
public:
    MixerVoice(std::vector<MixerVoice*>& channels, std::shared_ptr<Sound> sound, bool loop)
        : channels_(channels),
          sound_(std::static_pointer_cast<MixerSound>(std::move(sound))),
          loop_(loop) {
        // With every channel taken, or no mixer open, channel_ stays -1 and the voice is silent
        // for good.
        const auto free = std::ranges::find(channels_, nullptr);
        if (free == channels_.end()) return;
        *free = this;
        channel_ = int(free - channels_.begin());
    }
    MixerVoice(const MixerVoice&) = delete;
    MixerVoice& operator=(const MixerVoice&) = delete;

    ~MixerVoice() override {
        if (channel_ < 0) return;
        // Once the channel has stopped, the mixer no longer reads the stream.
        Mix_HaltChannel(channel_);
        Mix_UnregisterAllEffects(channel_);
        channels_[std::size_t(channel_)] = nullptr;
    }

    void setVolume(float volume) override {
        if (channel_ >= 0) Mix_Volume(channel_, int(volume * MIX_MAX_VOLUME));
    }

    void beginWhenDecoded(const SDL_AudioSpec& output) {
        if (hasBegun_ || channel_ < 0) return;
        const Decoded* decoded = sound_->decoded();
        if (!decoded) return;
        // Set before the stream is opened, so that a failure is logged once and not at each poll.
        hasBegun_ = true;
        if (decoded->chunk) {
            Mix_PlayChannel(channel_, decoded->chunk.get(), loop_ ? -1 : 0);
            return;
        }
        stream_ = std::make_unique<VorbisStream>(decoded->streamed, loop_, output);
        if (!stream_->error().empty()) {
            logError("The sound {} cannot be played: {}", sound_->file(), stream_->error());
            return;
        }
        // The chunk repeats without end, as the stream decides what is heard; the channel runs
        // until the voice is destroyed.
        Mix_PlayChannel(channel_, silence(), -1);
        Mix_RegisterEffect(channel_, fillFromStream, nullptr, stream_.get());
    }

private:
    std::vector<MixerVoice*>& channels_;
    std::shared_ptr<MixerSound> sound_;
    bool loop_;
    int channel_ = -1;
    bool hasBegun_ = false;
    std::unique_ptr<VorbisStream> stream_;
};

SdlAudioOut::SdlAudioOut() {
    constexpr int channelCount = 24;
    isOpen_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!isOpen_) {
        logWarning("The game will be silent: {}", Mix_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    // Asked back from the mixer, because the device may have opened with another rate or channel
    // count than requested.
    output_ = mixerOutput();
    channels_.resize(std::size_t(Mix_AllocateChannels(channelCount)));
}

SDL_AudioSpec SdlAudioOut::mixerOutput() {
    SDL_AudioSpec output{};
    int channels = 0;
    Mix_QuerySpec(&output.freq, &output.format, &channels);
    output.channels = Uint8(channels);
    output.silence = SDL_AUDIO_ISSIGNED(output.format) ? 0 : 0x80;
    return output;
}

SdlAudioOut::~SdlAudioOut() {
    if (isOpen_) Mix_CloseAudio();
    Mix_Quit();
}

std::shared_ptr<Sound> SdlAudioOut::load(const std::string& file) {
    return isOpen_ ? std::make_shared<MixerSound>(file) : std::make_shared<MixerSound>();
}

std::unique_ptr<Voice> SdlAudioOut::play(std::shared_ptr<Sound> sound, bool loop, float volume) {
    auto voice = std::make_unique<MixerVoice>(channels_, std::move(sound), loop);
    // Volume belongs to the channel, which may still have that of its last voice, so it is set
    // before anything plays.
    voice->setVolume(volume);
    voice->beginWhenDecoded(output_);
    return voice;
}

void SdlAudioOut::setPaused(bool paused) {
    if (!isOpen_) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void SdlAudioOut::poll() {
    for (MixerVoice* voice : channels_) {
        if (voice) voice->beginWhenDecoded(output_);
    }
}

}  // namespace platform::desktop
