/*
 * Loads the clips of a folder and finds them by name through an index into the list.
 */
#include "core/sound/audioClips.h"

#include "engine/assets/Assets.h"

namespace poyorin {

audioClips::audioClips(const std::string& folder) : clips(assets().audioClips(folder)) {
    if (clips.empty()) logError("{}というファイル名はResoucesに存在しないよ", folder);
    // Of two clips with the same name the later one is found, though `lenth` counts both.
    for (std::size_t i = 0; i < clips.size(); ++i) index[clips[i]->name()] = i;
}

AudioClipRef audioClips::getSouce(const std::string& name) const {
    const auto found = index.find(name);
    return found == index.end() ? nullptr : clips[found->second];
}

void audioClips::preload() const {
    for (const AudioClipRef& clip : clips) clip->loadAudioData();
}

}  // namespace poyorin
