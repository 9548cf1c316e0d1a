/*
 * Keeps one value per slot for the current run. Slot numbers last as long as the process, while
 * the values go with the RunScope.
 */
#include "engine/core/run_local.h"

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

bool isOpen = false;
size_t slotCount = 0;
std::vector<std::shared_ptr<void>> values;
std::vector<size_t> creationOrder;

}  // namespace

size_t Detail::NewRunLocalSlot() { return slotCount++; }

void* Detail::RunLocalAt(size_t slot, std::shared_ptr<void> (*create)()) {
  if (slot < values.size() && values[slot]) return values[slot].get();
  if (!isOpen) throw std::logic_error("The engine is not running");
  std::shared_ptr<void> value = create();
  // Sized after create(), which may itself have asked for other run-local values and grown both
  // the slots and this vector.
  values.resize(slotCount);
  values[slot] = std::move(value);
  // Noted after create(), so a value that this one needed while being made is destroyed after it.
  creationOrder.push_back(slot);
  return values[slot].get();
}

RunScope::RunScope() {
  if (isOpen) throw std::logic_error("The engine is running already");
  isOpen = true;
}

RunScope::~RunScope() {
  while (!creationOrder.empty()) {
    // A destructor may still ask for run-local values here; one made anew is noted again and the
    // loop takes it too.
    const std::shared_ptr<void> newest = std::move(values[creationOrder.back()]);
    creationOrder.pop_back();
  }
  isOpen = false;
}

bool RunScope::IsOpen() { return isOpen; }

}  // namespace Engine
