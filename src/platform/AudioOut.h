#pragma once

#include <memory>
#include <string>

#include "platform/Services.h"

namespace platform {

/// A sound file, ready to be played.
class Sound {
public:
    virtual ~Sound() = default;
};

/// One sound being played. Destroying the voice stops it.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void setVolume(float volume) = 0;
};

class AudioOut : public Service {
public:
    /// Returns at once; a sound that is played while it is still being decoded begins late.
    virtual std::shared_ptr<Sound> load(const std::string& file) = 0;
    virtual std::unique_ptr<Voice> play(std::shared_ptr<Sound> sound, bool loop, float volume) = 0;
    virtual void setPaused(bool paused) = 0;
};

}  // namespace platform
