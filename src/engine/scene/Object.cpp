/*
 * Keeps the scene as a tree in which each object owns its children and components. Placement is
 * worked out on demand from the parents down, and cached only while a `StillScene` lives. Changes
 * of activity, parent and destruction end in `refreshActive`, which updates the flags of the
 * subtree and then lets the affected components catch up. The searches at the end walk the active
 * objects.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/Application.h"

namespace engine {
namespace {

/// Visits the active descendants in the order of the scene until `visit` returns true.
template <class Visit>
Object* searchActive(const Object& root, const Visit& visit) {
    for (const auto& child : root.rawChildren()) {
        if (!child->isActive()) continue;
        if (visit(*child)) return child.get();
        if (Object* found = searchActive(*child, visit)) return found;
    }
    return nullptr;
}

/// Counts the times the scene has stood still; zero while it may move.
std::uint64_t stillTime = 0;
// Gives each still period a number of its own, so that a placement cached in an earlier one is
// never taken for current.
std::uint64_t stillTimes = 0;

}  // namespace

StillScene::StillScene() {
    stillTime = ++stillTimes;
}

StillScene::~StillScene() {
    stillTime = 0;
}

Object::Object(std::string objectName, Object* parent)
    : name(std::move(objectName)), parent_(parent), active_(!parent || parent->active_) {}

Object::~Object() = default;

Object& Object::at(Vec2 position) {
    localPosition = position;
    return *this;
}

Object& Object::sized(Vec2 size) {
    frame.size = size;
    return *this;
}

Object& Object::anchored(Vec2 point) {
    frame.anchorMin = frame.anchorMax = point;
    return *this;
}

Object& Object::docked(Vec2 point) {
    frame.pivot = point;
    return anchored(point);
}

Object& Object::stretched(float horizontalMargin, float verticalMargin) {
    frame.anchorMin = anchor::bottomLeft;
    frame.anchorMax = anchor::topRight;
    // The anchors span the whole parent and `size` is added to that: in a parent 100 wide, a
    // margin of 10 gives 100 - 20 = 80.
    return sized(-2 * horizontalMargin, -2 * verticalMargin);
}

Object& Object::tagged(std::string newTag) {
    tag = std::move(newTag);
    return *this;
}

Object& Object::hidden() {
    setActive(false);
    return *this;
}

void Object::setPosition(Vec2 position) {
    localPosition = parent_->toWorld().inverse()(position) - anchorPoint();
}

float Object::z() const {
    return localZ + (parent_ ? parent_->z() : 0);
}

void Object::setZ(float z) {
    localZ = z - parent_->z();
}

// With a parent 200 wide, anchors at 0.25 and 0.75 and a size of 10, the width is 10 + 200 * 0.5 =
// 110. A pivot of 0.5 then makes it run from -55 to 55, as the origin lies on the pivot.
Rect Object::rect() const {
    Vec2 size = frame.size;
    if (parent_ && frame.anchorMin != frame.anchorMax) {
        size += parent_->rect().size() * (frame.anchorMax - frame.anchorMin);
    }
    const Vec2 corner = -size * frame.pivot;
    return {corner, corner + size};
}

Vec2 Object::anchorPoint() const {
    return parent_->rect().at(frame.anchorMin + (frame.anchorMax - frame.anchorMin) * frame.pivot);
}

Transform Object::toParent() const {
    return Transform::of(anchorPoint() + localPosition, scale, rotation);
}

Transform Object::toWorld() const {
    // A new object's `stillTime_` is 0, so without the first test it would match while the scene
    // may move, and return a placement never worked out.
    if (stillTime != 0 && stillTime_ == stillTime) return stillToWorld_;
    // The world's root and the scene's never move.
    const Transform placed =
        parent_ && parent_->parent_ ? parent_->toWorld() * toParent() : Transform{};
    if (stillTime != 0) {
        stillToWorld_ = placed;
        stillTime_ = stillTime;
    }
    return placed;
}

void Object::setActive(bool active) {
    activeSelf_ = active;
    refreshActive();
}

void Object::destroy() {
    if (doomed_) return;
    doomed_ = true;
    app().world().condemn(*this);
    refreshActive();
}

void Object::keepAcrossScenes() {
    setParent(app().world().persistentRoot());
}

void Object::setParent(Object& parent) {
    if (parent.isWithin(*this)) throw std::logic_error(path() + " cannot be its own ancestor");
    // The list owns the object, so ownership moves with it. Under the same parent it ends up last:
    // moving A in A, B, C gives B, C, A, which `moveToFront` relies on.
    parent.children_.push_back(detach());
    parent_ = &parent;
    refreshActive();
}

void Object::moveToFront() {
    setParent(*parent_);
}

void Object::moveToBack() {
    auto self = detach();
    parent_->children_.insert(parent_->children_.begin(), std::move(self));
}

Object& Object::addChild(std::string childName) {
    children_.emplace_back(new Object(std::move(childName), this));
    return *children_.back();
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> living;
    for (const auto& child : children_) {
        if (!child->doomed_) living.emplace_back(*child);
    }
    return living;
}

std::vector<Ref<Object>> Object::childrenTagged(std::string_view wanted) const {
    auto matching = children();
    std::erase_if(matching, [wanted](const Ref<Object>& child) { return child->tag != wanted; });
    return matching;
}

// Goes depth first, and each name may match at any depth below the one before. For "panel/icon", a
// child called panel is searched for icon; if that fails, the whole path is tried further down.
Object* Object::find(std::string_view namePath) const {
    const std::size_t slash = namePath.find('/');
    for (const auto& child : children_) {
        if (child->doomed_) continue;
        if (child->name == namePath.substr(0, slash)) {
            if (slash == std::string_view::npos) return child.get();
            if (Object* found = child->find(namePath.substr(slash + 1))) return found;
        }
        if (Object* found = child->find(namePath)) return found;
    }
    return nullptr;
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::string Object::path() const {
    return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name;
}

void Object::attach(std::unique_ptr<Component> component) {
    // `catchUp` needs the owner, and `onCreate` may look the component up, so the owner and the
    // list entry both come first.
    component->object_ = this;
    components_.push_back(std::move(component));
    components_.back()->catchUp();
}

// Leaves `parent_` as it was. The caller must put the result into a list, or the object is freed
// with it.
std::unique_ptr<Object> Object::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::refreshActive() {
    std::vector<Ref<Component>> affected;
    spreadActive(affected);
    // Callbacks run only after all the flags are set, so the first one already sees the whole
    // subtree in its new state. Ranks count on activation only, as no phase covers disabling.
    if (active_) sortByRank(affected, Phase::create);
    for (const auto& component : affected) component->catchUp();
}

void Object::spreadActive(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf_ && !beingBuilt_ && !doomed_ && (!parent_ || parent_->active_);
    // A child hidden on its own stays inactive when its parent is switched on, so the walk stops
    // there.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) affected.emplace_back(*component);
    for (const auto& child : children_) child->spreadActive(affected);
}

Object& instantiate(const Template& build, Object* parent) {
    World& world = app().world();
    return world.instantiate(build, parent ? *parent : world.sceneRoot());
}

Object& newPersistentObject(std::string name) {
    return app().world().persistentRoot().addChild(std::move(name));
}

std::vector<Ref<Object>> findAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> all;
    searchActive(app().world().root(), [&](Object& object) {
        if (object.tag == tag) all.emplace_back(object);
        // Never ends the search, so every active object below the root is visited.
        return false;
    });
    return all;
}

Object* findWithTag(std::string_view tag) {
    return searchActive(app().world().root(), [tag](Object& object) { return object.tag == tag; });
}

Object* findByName(std::string_view name) {
    return searchActive(app().world().root(), [name](Object& each) { return each.name == name; });
}

}  // namespace engine
