/*
 * Works out group volumes by blending two snapshots, with a progress that onUpdate() carries from
 * 0 to 1 by frame time.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/Application.h"

namespace engine {
namespace {

float volumeIn(const AudioSnapshot& snapshot, const std::string& group) {
    const auto found = snapshot.find(group);
    return found == snapshot.end() ? 1 : found->second;
}

}  // namespace

float AudioMixer::volume(const std::string& group) const {
    return std::lerp(volumeIn(from_, group), volumeIn(to_, group), progress_);
}

void AudioMixer::transitionTo(std::span<const AudioSnapshot> snapshots,
                              std::span<const float> weights, float duration) {
    // Only the group names matter here; each level is overwritten below.
    AudioSnapshot now = to_;
    for (const AudioSnapshot& snapshot : snapshots) now.insert(snapshot.begin(), snapshot.end());

    AudioSnapshot target;
    for (auto& [group, level] : now) {
        // Read while the old fade is still in place, so a fade that interrupts another starts from
        // the current level.
        level = volume(group);
        for (std::size_t i = 0; i < snapshots.size() && i < weights.size(); ++i) {
            // The sum starts at 0: levels 1 and 0.2 with weights 0.25 and 0.75 give 0.4.
            target[group] += weights[i] * volumeIn(snapshots[i], group);
        }
    }
    from_ = std::move(now);
    to_ = std::move(target);
    duration_ = duration;
    // Without a duration the fade is already over, so onUpdate() never divides by 0.
    progress_ = duration > 0 ? 0 : 1;
}

void AudioMixer::onUpdate() {
    if (progress_ < 1) progress_ = std::min(1.0F, progress_ + frameTime() / duration_);
}

}  // namespace engine
