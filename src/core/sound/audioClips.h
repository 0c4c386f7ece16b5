#pragma once

#include <map>
#include <vector>

#include "core/Game.h"
#include "engine/audio/AudioClip.h"

namespace poyorin {

/// The clips of one sound folder, by name.
class audioClips {
public:
    audioClips() = default;
    explicit audioClips(const std::string& folder);

    /// Null when there is no such clip.
    AudioClipRef getSouce(const std::string& name) const;
    bool hasName(const std::string& name) const { return index.contains(name); }
    int lenth() const { return int(clips.size()); }

    /// Decodes every clip now, so that none costs a frame when it is first played.
    void preload() const;

private:
    std::vector<AudioClipRef> clips;
    std::map<std::string, std::size_t> index;
};

}  // namespace poyorin
