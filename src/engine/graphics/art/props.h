// The pictures of the prop package, each one unit across with its pivot in the middle. The build extracts
// those that content names; any other is taken from the package itself, which is slower, so that an author
// sees a new prop without building.
#pragma once

#include <string_view>

namespace Engine {

struct Symbol;

// Throws if the package has no such prop, or if it is one that cannot be drawn.
const Symbol& FindProp(std::string_view name);

}  // namespace Engine
