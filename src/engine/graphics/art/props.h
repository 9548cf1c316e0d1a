// The pictures of the prop package, each one unit across with its pivot in the middle. The build extracts
// those that content names; any other is taken from the package itself, which is slower, so that an author
// sees a new prop without building.
#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class Sheet;

// A sheet "props" whose one symbol is the prop. Throws if the package has no such prop, or if it is one
// that cannot be drawn.
std::shared_ptr<const Sheet> MakePropSheet(std::string_view name);

}  // namespace Engine
