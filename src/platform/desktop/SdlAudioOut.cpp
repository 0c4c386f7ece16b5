#include "platform/desktop/SdlAudioOut.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <future>

#include "platform/Log.h"
#include "platform/desktop/Owned.h"

namespace platform::desktop {
namespace {

using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

/// A minute of music takes several frames to decode, so that happens on another thread.
class MixerSound : public Sound {
public:
    MixerSound() = default;
    explicit MixerSound(const std::string& file)
        : decoding_(std::async(std::launch::async, [file] {
              Chunk chunk(Mix_LoadWAV(file.c_str()));
              if (!chunk) logError("The sound {} cannot be played: {}", file, Mix_GetError());
              return chunk;
          })) {}

    /// Null while it is being decoded, and when that has failed.
    Mix_Chunk* chunk() {
        if (decoding_.valid() &&
            decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            chunk_ = decoding_.get();
        }
        return chunk_.get();
    }

private:
    std::future<Chunk> decoding_;
    Chunk chunk_;
};

}  // namespace

class SdlAudioOut::MixerVoice : public Voice {
public:
    MixerVoice(std::vector<MixerVoice*>& channels, std::shared_ptr<Sound> sound, bool loop)
        : channels_(channels),
          sound_(std::static_pointer_cast<MixerSound>(std::move(sound))),
          loop_(loop) {
        const auto free = std::ranges::find(channels_, nullptr);
        if (free == channels_.end()) return;
        *free = this;
        channel_ = int(free - channels_.begin());
    }
    MixerVoice(const MixerVoice&) = delete;
    MixerVoice& operator=(const MixerVoice&) = delete;

    ~MixerVoice() override {
        if (channel_ < 0) return;
        Mix_HaltChannel(channel_);
        channels_[std::size_t(channel_)] = nullptr;
    }

    void setVolume(float volume) override {
        if (channel_ >= 0) Mix_Volume(channel_, int(volume * MIX_MAX_VOLUME));
    }

    void beginWhenDecoded() {
        if (hasBegun_ || channel_ < 0 || !sound_->chunk()) return;
        hasBegun_ = true;
        Mix_PlayChannel(channel_, sound_->chunk(), loop_ ? -1 : 0);
    }

private:
    std::vector<MixerVoice*>& channels_;
    std::shared_ptr<MixerSound> sound_;
    bool loop_;
    int channel_ = -1;
    bool hasBegun_ = false;
};

SdlAudioOut::SdlAudioOut() {
    constexpr int channelCount = 24;
    isOpen_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!isOpen_) {
        logWarning("The game will be silent: {}", Mix_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    channels_.resize(std::size_t(Mix_AllocateChannels(channelCount)));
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
    voice->setVolume(volume);
    voice->beginWhenDecoded();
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
        if (voice) voice->beginWhenDecoded();
    }
}

}  // namespace platform::desktop
