/*
 * Gives each entity a slot and that slot's current generation, and raises the generation when the
 * entity dies, so that handles with the old pair read as null.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

Entity::Entity() {
    auto& generations = EntityId::generations;
    if (freeSlots.empty()) {
        freeSlots.push_back(std::uint32_t(generations.size()));
        // Starts at 1, because `isAlive` takes generation 0 for null.
        generations.push_back(1);
    }
    id_.index = freeSlots.back();
    id_.generation = generations[id_.index];
    freeSlots.pop_back();
}

Entity::~Entity() {
    ++EntityId::generations[id_.index];
    freeSlots.push_back(id_.index);
}

void throwNullRef(const std::source_location& where) {
    throw std::logic_error(std::string("a null reference was used in ") + where.function_name());
}

}  // namespace engine
