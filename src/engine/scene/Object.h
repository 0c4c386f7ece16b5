#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5F, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5F}, center{0.5F, 0.5F}, right{1, 0.5F};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5F, 0}, bottomRight{1, 0};
}  // namespace anchor

/// The rectangle of a widget. With both anchors the same it has `size`; with the anchors apart it
/// spans that share of its parent, plus `size`.
struct Frame {
    Vec2 anchorMin = anchor::center;
    Vec2 anchorMax = anchor::center;
    Vec2 pivot = anchor::center;
    Vec2 size;
};

/// While one lives, nothing in the scene moves, so each object works out its place in the world
/// once. Loops that only read placements, such as drawing the world, hold one.
class StillScene {
public:
    StillScene();
    ~StillScene();
    StillScene(const StillScene&) = delete;
    StillScene& operator=(const StillScene&) = delete;
};

/// A node of the scene. Under a canvas its units are screen units, elsewhere world units; y is up.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;
    /// Of the pivot, from the anchor in the parent.
    Vec2 localPosition;
    /// Added to the parent's. Among sprites of one layer and order, a greater z is further back.
    float localZ = 0;
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;
    Frame frame;

    ~Object() override;

    // Chainable setters for builders.
    Object& at(Vec2 position);
    Object& at(float x, float y) { return at({x, y}); }
    Object& sized(Vec2 size);
    Object& sized(float width, float height) { return sized({width, height}); }
    /// Positions count from this point of the parent; the pivot stays.
    Object& anchored(Vec2 point);
    /// Sets both the anchor and the pivot, so that `at` gives the gap to that side or corner.
    Object& docked(Vec2 point);
    /// Fills the parent but for the margins.
    Object& stretched(float horizontalMargin = 0, float verticalMargin = 0);
    Object& tagged(std::string newTag);
    Object& hidden();

    Vec2 position() const { return toWorld().origin; }
    void setPosition(Vec2 position);
    float z() const;
    void setZ(float z);
    /// The frame in the object's own space.
    Rect rect() const;
    Transform toParent() const;
    /// To world units or, under a canvas, to units from the centre of the screen.
    Transform toWorld() const;

    bool isActiveSelf() const { return activeSelf_; }
    /// It and all its ancestors are active.
    bool isActive() const { return active_; }
    void setActive(bool active);
    /// Deactivates the object and hides it from searches now; frees it at the end of the frame.
    void destroy();
    bool isDestroyed() const { return doomed_; }
    /// Moves the object out of the scene, so that loading another leaves it alone.
    void keepAcrossScenes();

    Object* parent() const { return parent_; }
    /// Becomes the last child of `parent`, with its local placement unchanged.
    void setParent(Object& parent);
    /// Siblings are drawn in order, so the last is in front.
    void moveToFront();
    void moveToBack();
    Object& addChild(std::string childName);
    /// A snapshot, safe to hold while the tree changes.
    std::vector<Ref<Object>> children() const;
    std::vector<Ref<Object>> childrenTagged(std::string_view wanted) const;
    /// The children as they are, for walks that change nothing.
    const std::vector<std::unique_ptr<Object>>& rawChildren() const { return children_; }
    /// The first descendant of that name, active or not; names may be chained with "/".
    Object* find(std::string_view namePath) const;
    bool isWithin(const Object& ancestor) const;
    /// The names from the scene down, for messages.
    std::string path() const;

    /// On an active object the component is created before this returns.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        attach(std::move(component));
        return result;
    }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (T* found = as<T>(*component)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> getAll() const {
        std::vector<Ref<T>> all;
        collect(all, false);
        return all;
    }

    /// Those of the object and of all its descendants, active or not, in the order of the scene.
    template <class T>
    std::vector<Ref<T>> getAllBelow() const {
        std::vector<Ref<T>> all;
        collect(all, true);
        return all;
    }

    template <class T>
    T* getBelow() const {
        const auto all = getAllBelow<T>();
        return all.empty() ? nullptr : all.front().get();
    }

    /// That of the object or of its nearest ancestor with one.
    template <class T>
    T* getAbove() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->getAbove<T>();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;

    Object(std::string objectName, Object* parent);

    template <class T>
    static T* as(Component& component) {
        return component.doomed_ ? nullptr : dynamic_cast<T*>(&component);
    }

    template <class T>
    void collect(std::vector<Ref<T>>& all, bool descend) const {
        for (const auto& component : components_) {
            if (T* found = as<T>(*component)) all.emplace_back(found);
        }
        if (!descend) return;
        for (const auto& child : children_) {
            if (!child->doomed_) child->collect(all, true);
        }
    }

    void attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> detach();
    Vec2 anchorPoint() const;
    void refreshActive();
    void spreadActive(std::vector<Ref<Component>>& affected);

    Object* parent_;
    /// The place in the world as worked out while the scene stood still that time.
    mutable Transform stillToWorld_;
    mutable std::uint64_t stillTime_ = 0;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool active_;
    bool beingBuilt_ = false;
    bool doomed_ = false;
};

/// Fills an object with components and children and wires them. Nothing in the tree is created
/// until it returns. Scenes are built the same way.
using Template = std::function<void(Object&)>;

/// Builds a new last child of `parent`, or of the scene.
Object& instantiate(const Template& build, Object* parent = nullptr);
/// A new active object that outlives scenes.
Object& newPersistentObject(std::string name);

/// Searches among the active objects, in the order of the scene.
std::vector<Ref<Object>> findAllWithTag(std::string_view tag);
Object* findWithTag(std::string_view tag);
Object* findByName(std::string_view name);

/// Makes the components of these types below `root` come first in a phase, in the order listed.
template <class... Types>
void runFirst(Phase phase, const Object& root) {
    int rank = -int(sizeof...(Types));
    const auto assign = [&](const auto& components) {
        for (const auto& component : components) component->setRank(phase, rank);
        ++rank;
    };
    (assign(root.getAllBelow<Types>()), ...);
}

template <class Type>
void runLast(Phase phase, const Object& root) {
    for (const auto& component : root.getAllBelow<Type>()) component->setRank(phase, 1);
}

/// For a singleton's `onCreate`: makes `self` the instance or, when there is another, destroys the
/// object of `self` and returns false.
template <class T>
bool claimInstance(Ref<T>& instance, T& self) {
    if (instance && instance.get() != &self) {
        self.object().destroy();
        return false;
    }
    instance = self;
    return true;
}

}  // namespace engine
