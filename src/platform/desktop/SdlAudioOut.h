#pragma once

#include <vector>

#include "platform/AudioOut.h"

namespace platform::desktop {

/// Plays through SDL's mixer, each voice on a channel of its own so that it fades by itself.
/// Without a sound card everything is accepted and nothing is heard.
class SdlAudioOut : public AudioOut {
public:
    SdlAudioOut();
    ~SdlAudioOut() override;

    std::shared_ptr<Sound> load(const std::string& file) override;
    std::unique_ptr<Voice> play(std::shared_ptr<Sound> sound, bool loop, float volume) override;
    void setPaused(bool paused) override;
    void poll() override;

private:
    class MixerVoice;

    bool isOpen_ = false;
    /// The voice of each channel, or null.
    std::vector<MixerVoice*> channels_;
};

}  // namespace platform::desktop
