// An object's children as a list that stays as it is while they are moved or destroyed.
#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace Corvel::Utils::CorvelExtension {

inline std::vector<Object*> GetAllChilds(const Object& parent) {
  std::vector<Object*> children;
  for (const auto& child : parent.Children()) children.push_back(child.get());
  return children;
}

}  // namespace Corvel::Utils::CorvelExtension
