#pragma once

#include <array>
#include <deque>

#include "VornelliMediationCore/Clients.h"
#include "core/Game.h"
#include "core/sound/audioClips.h"
#include "engine/audio/AudioSource.h"

namespace poyorin {

/// The sound sets. Clips of `SE` and `BGM` give up their audio data after playing.
enum class soundManger_clipState { SE, SE_PRELOAD, BGM, BGM_PRELOAD, NONE };

enum class snapShotState { all, all_off, bgm_off, bgm2_on };

/// Plays the effects, the field's music, the comics' music and the sounds of the meadow, and keeps
/// the player's two sound switches.
class soundManager : public Component {
public:
    static inline Ref<soundManager> instance;

    /// The story with music of its own, and the pages at which that stops and changes.
    static constexpr int special_bgm_story = 20;
    static constexpr int special_bgm_end_pageCount = 33;
    static constexpr int special_bgm_change_pageCount = 63;

    /// Set these through `snapShotDirection`.
    bool onBgm = true;
    bool onSe = true;

    Ref<AudioMixer> Mixer;
    /// By `snapShotState`.
    std::array<AudioSnapshot, 4> snapShot;
    Ref<AudioSource> bgmSource;
    Ref<AudioSource> bgmSource2;
    Ref<AudioSource> bgmEffect;
    std::vector<Ref<AudioSource>> seSources;
    std::vector<std::string> bgmEffectSouceName;

    /// An effect or music, as the set says.
    void Play(const std::string& name, soundManger_clipState set);

    /// Queues an effect. One starts in each frame in which a channel is free.
    void PlaySe(const std::string& name, soundManger_clipState set);
    void StopSe(const std::string& name);
    void StopAllSe();

    /// Does nothing while other music is loaded.
    void PlayBgm(const std::string& name, soundManger_clipState set);
    void StopBgm();
    /// Fades a second track in over the first, and out again.
    void PlayBgm2(const std::string& name, soundManger_clipState set);
    void StopBgm2();
    void PlayBgmEffect(const std::string& name, soundManger_clipState set);
    void StopBgmEffect();

    /// Sets and stores both switches.
    void snapShotDirection(bool se, bool bgm);
    const AudioSnapshot& getSnapShot(snapShotState state) const;

    static Routine delay(double time, Action action) { return after(time, std::move(action)); }

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onPause(bool paused) override;
    void onDisable() override;

    bool isLoopSeCorutine() const { return seRoutine_.isRunning(); }
    AudioClipRef findClip(const std::string& name, soundManger_clipState set) const;
    AudioClipRef getBgm(const std::string& name, soundManger_clipState set) const;
    Routine playQueuedEffects(soundManger_clipState set);
    Routine playAmbience();
    void applySwitches(bool se, bool bgm);
    snapShotState restingState() const;
    void fadeTo(snapShotState state, float time);

    /// By `soundManger_clipState`.
    std::array<audioClips, 4> clips;
    /// The target of the last fade, then that of the one before.
    std::array<AudioSnapshot, 2> currentSnapshots;
    std::string currentBgm;
    std::string nowPlayBgm2;
    std::deque<AudioClipRef> seQueue;
    Routine seRoutine_;
    Routine bgm2End_;
    Routine ambientRelease_;

    std::vector<Ref<Vornelli::Mediation::IAdClient>> adClients_;
    bool stopAllSoundForAdmob = false;
    bool startAllSoundForAdmob = false;
    bool isMutedForAd_ = false;
    bool admobBgm = true;
    bool admobSe = true;
};

}  // namespace poyorin
