#pragma once

#include <map>
#include <span>

#include "engine/scene/Component.h"

namespace engine {

/// The volume of each mixer group, from 0 to 1. A group that is not named is at 1.
using AudioSnapshot = std::map<std::string, float>;

/// Fades groups of audio sources from one snapshot to the next.
class AudioMixer : public Component {
public:
    float volume(const std::string& group) const;
    /// Fades to the weighted sum of the snapshots.
    void transitionTo(std::span<const AudioSnapshot> snapshots, std::span<const float> weights,
                      float duration);

private:
    void onUpdate() override;

    AudioSnapshot from_;
    AudioSnapshot to_;
    float progress_ = 1;
    float duration_ = 0;
};

}  // namespace engine
