// Builds objects from their descriptions. docs/content-format.md tells the format.
#pragma once

#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/value.h"

namespace Engine {

// The objects come dormant, as children of `parent`, with every reference resolved and no creation step run.
// If anything is wrong none of them stays, and a ContentError tells all that is.
std::vector<Object*> BuildObjects(std::span<const Value> descriptions, Object& parent);

}  // namespace Engine
