/*
 * Plays sound effects from a queue over a pool of channels, and music over three sources: the main
 * track, a second one faded in over it, and ambient sounds. Names are looked up in four sets of
 * clips, which `onCreate` loads before anything can play. Two switches decide whether a lookup for
 * effects or music gives a clip, while mixer snapshots decide what is heard of the music already
 * playing. Ads raise flags, and `onUpdate` turns these into a mute that leaves the stored switches
 * alone.
 */
#include "core/sound/soundManager.h"

#include <algorithm>
#include <utility>

#include "VornelliMediationCore/VornelliMediation.h"
#include "core/gameManager.h"
#include "engine/Random.h"
#include "engine/assets/KeyValueStore.h"

namespace poyorin {
namespace {

using enum soundManger_clipState;
using Vornelli::Mediation::IAdClient;
using Vornelli::Mediation::VornelliMediation;

constexpr const char* bgmPrfx = "bgmDirection";
constexpr const char* sePrfx = "seDirection";
constexpr const char* defaultBgmName = "default_forest";
/// The wooden clappers that open the show.
constexpr const char* clappers = "hyoushigi";

// For the pair in `currentSnapshots`: the new snapshot counts in full, the previous one not at
// all.
constexpr std::array<float, 2> directionWeights{1, 0};
constexpr float switchFadeTime = 1.5F;
constexpr float bgm2FadeInTime = 1;
constexpr float bgm2FadeOutTime = 3;
constexpr double ambienceInterval = 60;
// Seconds, as in `closeToOpenSeconds`.
constexpr int longAbsence = 300;

struct SoundSet {
    const char* name;
    const char* folder;
    /// Where a clip is looked for when this set lacks it.
    soundManger_clipState twin;
};

// The rows must follow the order of the enum, whose values index this table and `clips`. The twins
// point at each other, so a search looks in two sets at most.
constexpr std::array<SoundSet, 4> soundSets{{
    {"SE", "sound/SE", SE_PRELOAD},
    {"SE_PRELOAD", "sound/SE_preload", SE},
    {"BGM", "sound/BGM", BGM_PRELOAD},
    {"BGM_PRELOAD", "sound/BGM_preload", BGM},
}};

void playOn(AudioSource& source, AudioClipRef clip) {
    source.clip = std::move(clip);
    source.play();
}

// The source keeps its clip; what goes is the decoded audio.
void releaseData(const AudioSource& source) {
    if (source.clip) source.clip->unloadAudioData();
}

// The clip is let go last, since releasing its data still needs it.
void empty(AudioSource& source) {
    source.stop();
    releaseData(source);
    source.clip = nullptr;
}

/// Those whose ads cover the screen and bring their own sound.
std::vector<Ref<IAdClient>> fullScreenAdClients() {
    std::vector<Ref<IAdClient>> clients{VornelliMediation::RewardBasedVideo(),
                                        VornelliMediation::Interstitial()};
    // A client may be null; those that remain can be used without a check.
    std::erase(clients, nullptr);
    return clients;
}

}  // namespace

void soundManager::Play(const std::string& name, soundManger_clipState set) {
    if (set == SE || set == SE_PRELOAD) PlaySe(name, set);
    if (set == BGM || set == BGM_PRELOAD) PlayBgm(name, set);
}

void soundManager::PlaySe(const std::string& name, soundManger_clipState set) {
    AudioClipRef clip = onSe ? findClip(name, set) : nullptr;
    if (!clip) return;
    seQueue.push_back(std::move(clip));
    // One routine empties the queue. Calls made while it runs just add their clip.
    if (!isLoopSeCorutine()) seRoutine_ = run(playQueuedEffects(set));
}

void soundManager::StopSe(const std::string& name) {
    // More than one channel may be playing the clip. One that still waits in the queue is not
    // affected.
    for (const auto& channel : seSources) {
        if (channel->clip && channel->clip->name() == name) empty(*channel);
    }
}

void soundManager::StopAllSe() {
    // With the queue empty, the routine that plays it ends at its next step.
    seQueue.clear();
    for (const auto& channel : seSources) empty(*channel);
}

void soundManager::PlayBgm(const std::string& name, soundManger_clipState set) {
    // While the current track is in place, a request for another is ignored too: call `StopBgm`
    // first to change it.
    if (bgmSource->clip && bgmSource->clip->name() == currentBgm) return;
    AudioClipRef clip = getBgm(name, set);
    if (!clip) return;
    // Ambient sounds go with the default track, so another one ends them.
    if (name != defaultBgmName) StopBgmEffect();
    playOn(*bgmSource, std::move(clip));
    currentBgm = name;
}

void soundManager::StopBgm() {
    if (!bgmSource->clip) return;
    empty(*bgmSource);
    currentBgm.clear();
}

void soundManager::PlayBgm2(const std::string& name, soundManger_clipState set) {
    AudioClipRef clip = getBgm(name, set);
    if (!clip) return;
    // A track that is fading out starts again from the beginning, even under the same name. One
    // that plays undisturbed is left running and merely faded in.
    const bool wasEnding = bgm2End_.isRunning();
    // Otherwise the end that is still pending would empty the source under the new track.
    bgm2End_.stop();
    if (wasEnding || nowPlayBgm2 != name) {
        // The data of a clip that is about to play again must stay loaded.
        if (bgmSource2->clip != clip) releaseData(*bgmSource2);
        playOn(*bgmSource2, std::move(clip));
    }
    fadeTo(snapShotState::bgm2_on, bgm2FadeInTime);
    nowPlayBgm2 = name;
}

void soundManager::StopBgm2() {
    fadeTo(restingState(), bgm2FadeOutTime);
    bgm2End_.stop();
    // The source is emptied once the fade is over; doing it now would cut the sound off. The name
    // stays until then, and a second call starts the wait anew.
    bgm2End_ = run(delay(bgm2FadeOutTime, [this] {
        nowPlayBgm2.clear();
        empty(*bgmSource2);
    }));
}

void soundManager::PlayBgmEffect(const std::string& name, soundManger_clipState set) {
    const AudioClipRef clip = getBgm(name, set);
    if (!clip || bgmEffect->clip == clip) return;
    // The release timed for the previous clip would otherwise cut this one short.
    ambientRelease_.stop();
    playOn(*bgmEffect, clip);
    // A clip asked for from `BGM` is unloaded when it has played through; one from `BGM_PRELOAD`
    // stays on the source.
    if (set == BGM) ambientRelease_ = run(delay(clip->length(), [this] { empty(*bgmEffect); }));
}

void soundManager::StopBgmEffect() {
    ambientRelease_.stop();
    empty(*bgmEffect);
}

void soundManager::snapShotDirection(bool se, bool bgm) {
    // The player's choice ends the mute for an ad. When the ad closes, `onUpdate` then finds
    // nothing to restore and does not undo the choice.
    isMutedForAd_ = false;
    applySwitches(se, bgm);
    keyValueStore().setInt(sePrfx, se ? 1 : 0);
    keyValueStore().setInt(bgmPrfx, bgm ? 1 : 0);
}

const AudioSnapshot& soundManager::getSnapShot(snapShotState state) const {
    return snapShot.at(std::size_t(state));
}

void soundManager::onCreate() {
    if (!claimInstance(instance, *this)) return;
    for (std::size_t i = 0; i < clips.size(); ++i) clips[i] = audioClips(soundSets[i].folder);
    // Effects of this set are decoded ahead, and `playQueuedEffects` does not time a release for
    // them.
    clips[std::size_t(SE_PRELOAD)].preload();

    // A switch that was never stored counts as on.
    onBgm = keyValueStore().getInt(bgmPrfx, 1) == 1;
    onSe = keyValueStore().getInt(sePrfx, 1) == 1;
    fadeTo(restingState(), 0);
    // Set even if the music is off and the next line plays nothing, so that `applySwitches` knows
    // what to start when it is turned on.
    currentBgm = defaultBgmName;
    PlayBgm(currentBgm, BGM_PRELOAD);
    run(playAmbience());
}

void soundManager::onStart() {
    PlaySe(clappers, SE);
    adClients_ = fullScreenAdClients();
    for (const auto& client : adClients_) {
        // The callbacks just raise a flag, and `onUpdate` does the work. Registering under `this`
        // is what lets `onDisable` remove them.
        client->OnAdOpening.add(this, [this] { stopAllSoundForAdmob = true; });
        client->OnAdClosed.add(this, [this] { startAllSoundForAdmob = true; });
    }
}

// The mute for an ad is never stored: the player may quit while the ad runs.
void soundManager::onUpdate() {
    // The switches are remembered on the change to muted alone. A second opening before a close
    // finds the mute in place; without that test it would store false for both, and the sound
    // would stay off. Openings are handled before closings, so an ad that does both within a frame
    // ends with the sound restored.
    if (std::exchange(stopAllSoundForAdmob, false) && !std::exchange(isMutedForAd_, true)) {
        admobSe = onSe;
        admobBgm = onBgm;
        applySwitches(false, false);
    }
    if (std::exchange(startAllSoundForAdmob, false) && std::exchange(isMutedForAd_, false)) {
        applySwitches(admobSe, admobBgm);
    }
}

void soundManager::onPause(bool paused) {
    if (paused) {
        StopSe(clappers);
    } else if (gameManager::instance && gameManager::instance->closeToOpenSeconds > longAbsence) {
        // The absence must be longer than 300 seconds; exactly 300 plays nothing.
        PlaySe(clappers, SE);
    }
}

void soundManager::onDisable() {
    // Taking the list away makes a second call harmless.
    for (const auto& client : std::exchange(adClients_, {})) {
        if (!client) continue;
        client->OnAdOpening.remove(this);
        client->OnAdClosed.remove(this);
    }
}

AudioClipRef soundManager::findClip(const std::string& name, soundManger_clipState set) const {
    // `NONE` has no row in the table.
    if (set == NONE) return nullptr;
    const auto asked = std::size_t(set);
    if (AudioClipRef clip = clips[asked].getSouce(name)) return clip;

    const auto twin = std::size_t(soundSets[asked].twin);
    // The twin is a fallback, and the warning shows that the caller named the wrong set. Null
    // comes back when both lack the clip.
    logWarning("{} 用のサウンドを参照してるよ", soundSets[twin].name);
    AudioClipRef clip = clips[twin].getSouce(name);
    if (!clip) logError("{} は {} にないよ", name, soundSets[asked].name);
    return clip;
}

AudioClipRef soundManager::getBgm(const std::string& name, soundManger_clipState set) const {
    return onBgm ? findClip(name, set) : nullptr;
}

Routine soundManager::playQueuedEffects(soundManger_clipState set) {
    // At most one effect starts in a frame, and when the channels are all busy the queue waits for
    // one to fall silent. Two effects asked for together thus start a frame apart.
    while (onSe && !seQueue.empty()) {
        const auto free = std::ranges::find_if(
            seSources, [](const auto& channel) { return !channel->isPlaying(); });
        if (free != seSources.end()) {
            const Ref<AudioSource> channel = *free;
            playOn(*channel, std::move(seQueue.front()));
            seQueue.pop_front();
            if (set == SE) {
                run(delay(channel->clip->length(), [channel] { releaseData(*channel); }));
            }
        }
        co_await nextFrame();
    }
    // Matters when effects are switched off midway: what still waits is dropped, not played once
    // they are on again.
    seQueue.clear();
}

Routine soundManager::playAmbience() {
    // Without names the routine ends at once, so `pick` is not given an empty list. The wait comes
    // first: nothing sounds in the first 60 seconds.
    while (!bgmEffectSouceName.empty()) {
        co_await seconds(ambienceInterval);
        if (onBgm) PlayBgmEffect(rng().pick(bgmEffectSouceName), BGM);
    }
}

void soundManager::applySwitches(bool se, bool bgm) {
    onSe = se;
    onBgm = bgm;
    // Needs the new `onBgm`, without which no clip is found. Switching music off does not stop the
    // track; the fade below silences it. Switching it on starts a track that could not be loaded
    // before, while one still in place comes back with the fade.
    if (!currentBgm.empty()) PlayBgm(currentBgm, currentBgm == defaultBgmName ? BGM_PRELOAD : BGM);
    if (!onSe) StopAllSe();
    fadeTo(restingState(), switchFadeTime);
}

snapShotState soundManager::restingState() const {
    return onBgm ? snapShotState::all : snapShotState::bgm_off;
}

void soundManager::fadeTo(snapShotState state, float time) {
    // The new snapshot takes the first place and the one it replaces moves to the second: going
    // from `all` to `bgm_off` leaves `bgm_off`, `all`, weighted 1 and 0.
    currentSnapshots[1] = std::exchange(currentSnapshots[0], getSnapShot(state));
    Mixer->transitionTo(currentSnapshots, directionWeights, time);
}

}  // namespace poyorin
