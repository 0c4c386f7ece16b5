/*
 * Owns the object tree and drives the callbacks of its components. `enlist` queues a component,
 * which is started in rank order and then called each frame: updates come first, then routines,
 * late updates and the routines that wait for the end of the frame. Removal takes two steps:
 * `condemn` only queues, and `bury` later notifies and frees, so a callback can condemn objects
 * that a running loop still visits.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

#include "engine/FrameProgress.h"

namespace engine {

void sortByRank(std::vector<Ref<Component>>& components, Phase phase) {
    std::ranges::stable_sort(components, {},
                             [phase](const Ref<Component>& each) { return each->rank(phase); });
}

World::World()
    : root_(new Object("", nullptr)),
      persistentRoot_(root_->addChild("persistent")),
      sceneRoot_(root_->addChild("")) {}

Object& World::instantiate(const Template& build, Object& parent) {
    Object& object = parent.addChild("");
    construct(object, build);
    return object;
}

void World::construct(Object& object, const Template& build) {
    // The object counts as inactive while `build` fills it; `refreshActive` settles its state once
    // all its parts exist.
    object.beingBuilt_ = true;
    object.active_ = false;
    build(object);
    object.beingBuilt_ = false;
    object.refreshActive();
}

void World::replaceScene(const std::string& name, const Template& build) {
    // The new root is in place before the old one goes, so `sceneRoot` stays valid for the
    // callbacks that `bury` makes.
    const Ref<Object> old = std::exchange(sceneRoot_, root_->addChild(name));
    old->destroy();
    bury();
    construct(*sceneRoot_, build);
}

void World::clear() {
    root_->setActive(false);
    notifyDestroyed(*root_);
    while (!root_->children_.empty()) root_->children_.pop_back();
}

void World::enlist(Component& component) {
    if (!std::exchange(component.listed_, true)) {
        for (EachFrame* each : {&updating_, &lateUpdating_}) {
            if (component.*each->doesSomething) each->components.emplace_back(component);
        }
    }
    if (!component.started_) unstarted_.emplace_back(component);
}

void World::startNewComponents() {
    // Repeats because an `onStart` may enable further components, which land in the emptied
    // `unstarted_`.
    while (!unstarted_.empty()) {
        auto batch = std::exchange(unstarted_, {});
        // Must come before the sort, whose `->` throws on a null handle.
        std::erase(batch, nullptr);
        sortByRank(batch, Phase::start);
        for (const auto& component : batch) {
            // A component enabled twice before its start is in the queue twice, and an earlier
            // `onStart` may have disabled a later one. The latter is queued again when it is
            // enabled.
            if (component->live_ && !std::exchange(component->started_, true)) {
                component->call(&Component::onStart);
            }
        }
    }
}

void World::update() {
    // A component that was disabled is listed again when it is enabled.
    for (EachFrame* each : {&updating_, &lateUpdating_}) {
        std::erase_if(each->components, [](const Ref<Component>& component) {
            if (component && !component->live_) component->listed_ = false;
            return !component || !component->live_;
        });
    }
    startNewComponents();
    callEach(updating_);
    FrameProgress::enter(FramePhase::routines);
    scheduler_.runFrame();
    FrameProgress::enter(FramePhase::update);
    startNewComponents();
    callEach(lateUpdating_);
    FrameProgress::enter(FramePhase::routines);
    scheduler_.runEndOfFrame();
    FrameProgress::enter(FramePhase::update);
}

void World::callEach(EachFrame& each) {
    // By index: callbacks enable more components.
    for (std::size_t i = 0; i < each.components.size(); ++i) {
        Component* component = each.components[i].get();
        // A component enabled during this loop is already in the list but has not started, so it
        // is passed over until `startNewComponents` has run.
        if (!component || !component->live_ || !component->started_) continue;
        component->call(each.callback);
        // Emptied, not erased, so that the indexes of this loop hold; the next `update` sweeps the
        // entry out.
        if (!(component->*each.doesSomething)) each.components[i] = {};
    }
}

void World::pause(bool paused) {
    auto components = root_->getAllBelow<Component>();
    sortByRank(components, paused ? Phase::pause : Phase::resume);
    for (const auto& component : components) {
        if (!component->live_) continue;
        guarded(component->object().name, [&] { component->onPause(paused); });
    }
}

void World::bury() {
    // Repeats because an `onDestroy` may condemn more.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const auto& component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            notifyDestroyed(*component);
            std::erase_if(component->object().components_,
                          [raw = component.get()](const auto& each) { return each.get() == raw; });
        }
        // All hear of their end before any is freed, so they can still reach one another.
        const auto batch = std::exchange(doomedObjects_, {});
        for (const auto& object : batch) {
            if (object) notifyDestroyed(*object);
        }
        // Freeing a parent frees its children too, so a later handle in the batch may be null by
        // now.
        for (const auto& object : batch) {
            if (object) object->detach();
        }
    }
}

void World::notifyDestroyed(Object& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        notifyDestroyed(*object.components_[i]);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) notifyDestroyed(*object.children_[i]);
}

void World::notifyDestroyed(Component& component) {
    // A component that was not created hears nothing. The flag is cleared before the call, so one
    // reached both by itself and through its object is told once.
    if (std::exchange(component.created_, false)) component.call(&Component::onDestroy);
}

}  // namespace engine
