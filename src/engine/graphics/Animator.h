#pragma once

#include <map>

#include "engine/scene/Object.h"

namespace engine {

/// How a value arrives at a key. `back` overshoots a little.
enum class Ease { linear, in, out, inOut, back };

struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::inOut;
};

/// Values that change over time. It lasts until its last key.
class Clip {
public:
    using Keys = std::vector<Key>;

    /// A track without keys moves nothing.
    Clip& track(std::function<void(float)> set, Keys keys);
    Clip& moveX(Ref<Object> object, Keys keys);
    Clip& moveY(Ref<Object> object, Keys keys);
    Clip& scale(Ref<Object> object, Keys keys);
    /// Above 1 is wide and flat, below 1 narrow and tall.
    Clip& squash(Ref<Object> object, Keys keys);
    Clip& rotate(Ref<Object> object, Keys keys);
    /// The alpha of the object's canvas group, or else of its graphic or its sprite.
    Clip& fade(Ref<Object> object, Keys keys);

    Clip& looping();
    Clip& atStart(Action action);
    Clip& atEnd(Action action);

private:
    friend class Animator;

    struct Track {
        std::function<void(float)> set;
        Keys keys;
    };

    void apply(float time) const;

    std::vector<Track> tracks_;
    float length_ = 0;
    bool loops_ = false;
    Action atStart_;
    Action atEnd_;
};

/// Plays one clip at a time, chosen by its parameters. A builder fills the clips:
///
///     animator.onTrigger("bounce").scale(label, {{0, 1}, {0.1F, 1.2F}, {0.3F, 1}});
///
/// Parameters keep their values while the object is hidden, and a trigger that is set meanwhile
/// plays when it is shown.
class Animator : public Component {
public:
    /// Plays whenever the animator is enabled, and again after another clip if it loops.
    Clip& onShown() { return shown_; }
    Clip& onTrigger(const std::string& name) { return triggers_[name]; }
    /// Plays when the parameter takes this value. Being enabled jumps to its end.
    Clip& onBool(const std::string& name, bool value) { return bools_[name].clips[value]; }

    void setTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    bool isPlaying() const { return playing_ != nullptr; }

private:
    struct BoolParameter {
        bool value = false;
        Clip clips[2];
    };

    void onEnable() override;
    void onUpdate() override;
    void onDisable() override { playing_ = nullptr; }
    void play(const Clip& clip);

    Clip shown_;
    std::map<std::string, Clip> triggers_;
    std::map<std::string, BoolParameter> bools_;
    const Clip* playing_ = nullptr;
    const Clip* waiting_ = nullptr;
    float time_ = 0;
};

}  // namespace engine
