#pragma once

#include <SDL.h>

#include <vector>

#include "platform/AudioOut.h"

namespace platform::desktop {

/// Plays through SDL's mixer, each voice on a channel of its own so that it fades by itself. Short
/// sounds are decoded whole, long ones as they play.
/// Without a sound card everything is accepted and nothing is heard.
class SdlAudioOut : public AudioOut {
public:
    SdlAudioOut();
    ~SdlAudioOut() override;

    std::shared_ptr<Sound> load(const std::string& file) override;
    std::unique_ptr<Voice> play(std::shared_ptr<Sound> sound, bool loop, float volume) override;
    void setPaused(bool paused) override;
    void poll() override;

    /// What the open mixer plays: its rate, sample format, channels and silence.
    static SDL_AudioSpec mixerOutput();

private:
    class MixerVoice;

    bool isOpen_ = false;
    SDL_AudioSpec output_{};
    /// The voice of each channel, or null.
    std::vector<MixerVoice*> channels_;
};

}  // namespace platform::desktop
