/*
 * Creates the sound manager with its mixer, two looping music sources, one for ambience and a pool
 * of effect channels sized by the scenes/sound data. Each source sits on a child object named
 * after its mixer group.
 */
#include "scenes/sound/Sound.h"

#include "core/sound/soundManager.h"
#include "engine/assets/Json.h"

namespace poyorin {
namespace {

struct SoundSettings {
    int effectChannels = 0;
    std::vector<std::string> ambientClips;
    std::map<std::string, AudioSnapshot> snapshots;
};

READ_JSON_FIELDS(SoundSettings, effectChannels, ambientClips, snapshots)

AudioSource& addSource(soundManager& manager, const std::string& group, bool loops = false) {
    auto& source = manager.object().addChild(group).add<AudioSource>();
    source.mixer = manager.Mixer;
    source.group = group;
    source.loop = loops;
    return source;
}

}  // namespace

void buildSound(Object& scene) {
    const auto settings = assets().requiredData<SoundSettings>("scenes/sound");
    auto& manager = scene.addChild("sound").add<soundManager>();
    // addSource hands manager.Mixer to every source, so the mixer has to be in place before the
    // first call.
    manager.Mixer = manager.object().add<AudioMixer>();
    const auto& snapshots = settings->snapshots;
    // The order of the snapshots is fixed here, whatever their order in the data. A missing name
    // makes at() throw std::out_of_range.
    manager.snapShot = {snapshots.at("all"), snapshots.at("all_off"), snapshots.at("bgm_off"),
                        snapshots.at("bgm2_on")};

    manager.bgmSource = addSource(manager, "music", true);
    manager.bgmSource2 = addSource(manager, "music2", true);
    manager.bgmEffect = addSource(manager, "ambience");
    manager.bgmEffectSouceName = settings->ambientClips;
    // A count of 0 leaves the pool empty; all channels share the "effects" group.
    for (int i = 0; i < settings->effectChannels; ++i) {
        manager.seSources.emplace_back(addSource(manager, "effects"));
    }
}

}  // namespace poyorin
