#include "engine/audio/AudioSource.h"

#include "engine/Application.h"

namespace engine {

void AudioSource::play() {
    stop();
    if (!clip) return;
    voice_ = app().service<platform::AudioOut>().play(clip->loadAudioData(), loop, audibleVolume());
    endTime_ = app().time() + clip->length();
}

bool AudioSource::isPlaying() const {
    return voice_ && (loop || app().time() < endTime_);
}

float AudioSource::audibleVolume() const {
    return volume * (mixer ? mixer->volume(group) : 1);
}

void AudioSource::onLateUpdate() {
    // A sound that had to be decoded first ends a little late.
    constexpr double grace = 1;
    if (!voice_) return;
    voice_->setVolume(audibleVolume());
    if (!loop && app().time() > endTime_ + grace) stop();
}

}  // namespace engine
