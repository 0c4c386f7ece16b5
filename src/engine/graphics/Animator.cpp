/*
 * Plays keyframed clips, one at a time for each animator. A clip is a list of tracks, each a
 * setter with its keys; apply() samples the tracks at one time and passes the values to the
 * setters. Triggers, changed bools and being enabled start a clip through play(), and onUpdate()
 * moves its time on until it ends. The playing and waiting clips are pointers into the animator's
 * own members and maps, whose entries stay put when others are added.
 */
#include "engine/graphics/Animator.h"

#include <utility>

#include "engine/Application.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

namespace engine {
namespace {

float eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::in: return t * t;
        case Ease::out: return 1 - rest * rest;
        case Ease::inOut: return t * t * (3 - 2 * t);
        case Ease::back: return 1 - rest * rest * (2.7F * rest - 1.7F);
        case Ease::linear: break;
    }
    return t;
}

float valueAt(const Clip::Keys& keys, float time) {
    // Finds the first key later than `time`, so the keys must be in ascending order, and there
    // must be at least one, which track() sees to. Outside the keys the first or last value holds.
    // Between {0, 1} and {0.1, 1.2}, time 0.05 is halfway, which inOut leaves at 0.5, giving 1.1.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    const float t = (time - last.time) / (next->time - last.time);
    return std::lerp(last.value, next->value, eased(next->ease, t));
}

void setAlpha(Object& object, float alpha) {
    if (auto* group = object.get<CanvasGroup>()) {
        group->alpha = alpha;
    } else if (auto* graphic = object.get<Graphic>()) {
        graphic->color.a = alpha;
    } else if (auto* renderer = object.get<SpriteRenderer>()) {
        renderer->color.a = alpha;
    }
}

}  // namespace

Clip& Clip::track(std::function<void(float)> set, Keys keys) {
    // Without a key there is no value to give, so what the track would move stays as it is.
    if (keys.empty()) return *this;
    length_ = std::max(length_, keys.back().time);
    tracks_.push_back({std::move(set), std::move(keys)});
    return *this;
}

Clip& Clip::moveX(Ref<Object> object, Keys keys) {
    return track([object](float x) { object->localPosition.x = x; }, std::move(keys));
}

Clip& Clip::moveY(Ref<Object> object, Keys keys) {
    return track([object](float y) { object->localPosition.y = y; }, std::move(keys));
}

Clip& Clip::scale(Ref<Object> object, Keys keys) {
    return track([object](float factor) { object->scale = {factor, factor}; }, std::move(keys));
}

Clip& Clip::squash(Ref<Object> object, Keys keys) {
    // The height is the inverse of the width, so the area stays the same: 1.25 wide is 0.8 high.
    return track([object](float width) { object->scale = {width, 1 / width}; }, std::move(keys));
}

Clip& Clip::rotate(Ref<Object> object, Keys keys) {
    return track([object](float degrees) { object->rotation = degrees; }, std::move(keys));
}

Clip& Clip::fade(Ref<Object> object, Keys keys) {
    return track([object](float alpha) { setAlpha(*object, alpha); }, std::move(keys));
}

Clip& Clip::looping() {
    loops_ = true;
    return *this;
}

Clip& Clip::atStart(Action action) {
    atStart_ = std::move(action);
    return *this;
}

Clip& Clip::atEnd(Action action) {
    atEnd_ = std::move(action);
    return *this;
}

void Clip::apply(float time) const {
    for (const Track& each : tracks_) each.set(valueAt(each.keys, time));
}

void Animator::setTrigger(const std::string& name) {
    const auto found = triggers_.find(name);
    if (found == triggers_.end()) return logError("{} has no trigger {}", object().path(), name);
    if (isLive()) {
        play(found->second);
    } else {
        // There is one place to wait, so a later trigger replaces an earlier one while hidden.
        waiting_ = &found->second;
    }
}

void Animator::setBool(const std::string& name, bool value) {
    const auto found = bools_.find(name);
    if (found == bools_.end()) return logError("{} has no parameter {}", object().path(), name);
    BoolParameter& parameter = found->second;
    // The bool picks the clip, 0 for false and 1 for true. Setting the same value again does not
    // restart it.
    if (std::exchange(parameter.value, value) != value && isLive()) play(parameter.clips[value]);
}

bool Animator::getBool(const std::string& name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second.value;
}

void Animator::onEnable() {
    // The order decides who wins: the shown clip first, then the bools in order of name, and a
    // waiting trigger last.
    play(shown_);
    for (const auto& [name, parameter] : bools_) {
        const Clip& clip = parameter.clips[parameter.value];
        play(clip);
        // Skips the motion but keeps the final pose. The last of these clips stays the playing
        // one, and the next update ends it unless it loops or a trigger takes over.
        time_ = clip.length_;
        clip.apply(time_);
    }
    if (waiting_) play(*std::exchange(waiting_, nullptr));
}

void Animator::onUpdate() {
    if (!playing_) return;
    const Clip& clip = *playing_;
    time_ += frameTime();
    // Keeps the time that ran over, so 1.1 in a clip of length 1 goes on at 0.1. The result is
    // below the length, so a looping clip does not reach the ending below.
    if (clip.loops_ && clip.length_ > 0) time_ = std::fmod(time_, clip.length_);
    clip.apply(time_);
    if (time_ < clip.length_) return;

    // Cleared, and the shown clip restarted, before the end action runs, so a clip which that
    // action starts is not replaced.
    playing_ = nullptr;
    if (shown_.loops_) play(shown_);
    if (clip.atEnd_) clip.atEnd_();
}

void Animator::play(const Clip& clip) {
    playing_ = &clip;
    time_ = 0;
    if (clip.atStart_) clip.atStart_();
    clip.apply(0);
}

}  // namespace engine
