// What is in front of what. Drawing, the interface and the colliders all go by this one order.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace Engine {

// The sum of the object's `order` and those above it.
int TotalOrder(const Object& object);

// Every shown object, by total order; among equals, older scenes, parents and earlier siblings come first.
std::vector<Object*> ObjectsBackToFront();

}  // namespace Engine
