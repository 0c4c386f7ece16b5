#pragma once

#include <cstddef>
#include <cstdint>
#include <source_location>
#include <type_traits>
#include <vector>

namespace engine {

/// Names an entity. A slot is used again after its entity is gone, with another generation.
struct EntityId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool isAlive() const { return generation != 0 && generations[index] == generation; }
    bool operator==(const EntityId&) const = default;

private:
    friend class Entity;
    // Outlives every application, so that a static `Ref` reads as null once the game has quit.
    static inline constinit std::vector<std::uint32_t> generations;
};

/// Whatever a `Ref` can point to or an `Event` can have as the owner of a listener.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    EntityId id() const { return id_; }
    /// A number that no other living entity has.
    std::uint32_t instanceId() const { return id_.index; }

private:
    EntityId id_;
};

[[noreturn]] void throwNullRef(const std::source_location& where = std::source_location::current());

/// A checked handle: it reads as null once its entity is gone, and `->` on null throws.
/// `T` may be an interface that the entity implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : target_(target) {
        if constexpr (std::is_base_of_v<Entity, U>) {
            if (target) id_ = target->id();
        } else if (const auto* entity = dynamic_cast<const Entity*>(target)) {
            id_ = entity->id();
        }
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : target_(other.get()), id_(other.id()) {}

    T* get() const { return id_.isAlive() ? target_ : nullptr; }
    EntityId id() const { return id_; }

    explicit operator bool() const { return id_.isAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id_.isAlive()) throwNullRef();
        return target_;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    EntityId id_;
};

}  // namespace engine
