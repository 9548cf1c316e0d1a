/*
 * Gives every entity a numbered slot in one table and looks entities up by slot and generation, so
 * that the id of a destroyed entity finds nothing even after its slot is reused.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace {

struct Slot {
  Entity* entity = nullptr;
  // Starts at 1, so a default id, with 0, does not match a fresh slot.
  uint32_t generation = 1;
};

// The table outlives every run, so a reference left over from an earlier run stays absent.
std::vector<Slot> slots;
std::vector<uint32_t> freeSlots;

}  // namespace

Entity::Entity() {
  if (freeSlots.empty()) {
    id_.index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  } else {
    id_.index = freeSlots.back();
    freeSlots.pop_back();
  }
  slots[id_.index].entity = this;
  id_.generation = slots[id_.index].generation;
}

Entity::~Entity() {
  // An id of slot 3, generation 1 stops matching here; the next entity there gets generation 2.
  slots[id_.index] = {nullptr, id_.generation + 1};
  freeSlots.push_back(id_.index);
}

Entity* Entity::Find(EntityId id) {
  return id.index < slots.size() && slots[id.index].generation == id.generation ? slots[id.index].entity
                                                                                : nullptr;
}

std::string ReadableName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free; null on failure leaves the raw name.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

AbsentReference::AbsentReference(const std::type_info& type)
    : std::runtime_error("Use of an absent reference to " + ReadableName(type)) {}

}  // namespace Engine
