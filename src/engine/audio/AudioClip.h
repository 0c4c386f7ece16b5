#pragma once

#include <memory>
#include <string>

#include "platform/AudioOut.h"

namespace engine {

/// A sound asset. Its audio data is decoded when it is first needed and can be released again.
class AudioClip {
public:
    AudioClip(std::string name, float length, std::string file)
        : name_(std::move(name)), length_(length), file_(std::move(file)) {}

    const std::string& name() const { return name_; }
    /// In seconds.
    float length() const { return length_; }

    const std::shared_ptr<platform::Sound>& loadAudioData();
    /// A source that is playing the clip plays on.
    void unloadAudioData() { sound_.reset(); }
    bool hasAudioData() const { return sound_ != nullptr; }

private:
    std::string name_;
    float length_;
    std::string file_;
    std::shared_ptr<platform::Sound> sound_;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace engine
