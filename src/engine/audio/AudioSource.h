#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

/// Plays one clip at a time.
class AudioSource : public Component {
public:
    AudioClipRef clip;
    bool loop = false;
    float volume = 1;
    Ref<AudioMixer> mixer;
    std::string group;

    /// Plays `clip` from its beginning.
    void play();
    void stop() { voice_.reset(); }
    /// Goes by the game's clock, so the game behaves alike with and without a sound card.
    bool isPlaying() const;
    float audibleVolume() const;

private:
    void onLateUpdate() override;
    void onDisable() override { stop(); }

    std::unique_ptr<platform::Voice> voice_;
    double endTime_ = 0;
};

}  // namespace engine
