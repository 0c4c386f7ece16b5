#pragma once

#include "engine/scene/Object.h"

namespace engine {

void sortByRank(std::vector<Ref<Component>>& components, Phase phase);

/// The tree of all objects, and the delivery of their callbacks.
class World {
public:
    World();

    /// Its children are the persistent root and the scene's root.
    Object& root() const { return *root_; }
    Object& persistentRoot() const { return *persistentRoot_; }
    Object& sceneRoot() const { return *sceneRoot_; }
    Scheduler& scheduler() { return scheduler_; }

    Object& instantiate(const Template& build, Object& parent);
    /// Destroys the scene's objects at once and builds the next scene.
    void replaceScene(const std::string& name, const Template& build);
    /// Destroys everything.
    void clear();

    void startNewComponents();
    void update();
    void pause(bool paused);
    /// The one point at which objects and components are freed.
    void bury();

private:
    friend class Component;
    friend class Object;

    void enlist(Component& component);
    void condemn(Object& object) { doomedObjects_.emplace_back(object); }
    void condemn(Component& component) { doomedComponents_.emplace_back(component); }
    /// The components that may do something each frame, and the callback for it.
    struct EachFrame {
        std::vector<Ref<Component>> components;
        void (Component::*callback)();
        bool Component::*doesSomething;
    };
    static void callEach(EachFrame& each);
    static void construct(Object& object, const Template& build);
    static void notifyDestroyed(Object& object);
    static void notifyDestroyed(Component& component);

    Scheduler scheduler_;
    std::unique_ptr<Object> root_;
    Ref<Object> persistentRoot_;
    Ref<Object> sceneRoot_;
    EachFrame updating_{{}, &Component::onUpdate, &Component::updates_};
    EachFrame lateUpdating_{{}, &Component::onLateUpdate, &Component::lateUpdates_};
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace engine
