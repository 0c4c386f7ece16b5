/*
 * Loads a clip's sound on the first request and keeps it until unloaded.
 */
#include "engine/audio/AudioClip.h"

#include "engine/Application.h"

namespace engine {

const std::shared_ptr<platform::Sound>& AudioClip::loadAudioData() {
    if (!sound_) sound_ = app().service<platform::AudioOut>().load(file_);
    return sound_;
}

}  // namespace engine
