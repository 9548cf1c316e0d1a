// What is in front of what. Drawing, the interface and the colliders all go by this one order.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

// The sum of the object's `order` and those above it.
int TotalOrder(const Object& object);

// Every shown object, by total order; among equals, older scenes, parents and earlier siblings come first.
std::vector<Object*> ObjectsBackToFront();

// The shown objects that have what `picks` looks for, in the order World::VisitShown gives them. They are
// kept until what is shown changes, so `picks` may only look at which components an object has.
class ShownSelection {
 public:
  explicit ShownSelection(std::function<bool(const Object&)> picks) : picks_(std::move(picks)) {}

  const std::vector<Object*>& Objects();

 private:
  std::function<bool(const Object&)> picks_;
  std::vector<Object*> objects_;
  uint64_t era_ = 0;
};

// Of `shown`, in the order that World::VisitShown gives, those that `keep` accepts, the front one first. Only
// those kept are ranked, so it is cheap where few are.
std::vector<Object*> FrontToBack(const std::vector<Object*>& shown,
                                 const std::function<bool(const Object&)>& keep);

}  // namespace Engine
