#pragma once

#include "core/Game.h"

namespace poyorin::NullExtensions {

/// A destroyed scene object, and a component on one, count as gone before they are freed.
template <class T>
bool IsNullOrDestroyed(const T* value) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (const auto* object = dynamic_cast<const Object*>(value)) return object->isDestroyed();
        if (const auto* component = dynamic_cast<const Component*>(value)) {
            return component->object().isDestroyed();
        }
    }
    return value == nullptr;
}

template <class T>
bool IsNullOrDestroyed(const Ref<T>& value) {
    return IsNullOrDestroyed(value.get());
}

}  // namespace poyorin::NullExtensions
