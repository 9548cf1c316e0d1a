#include "engine/core/draw_order.h"

#include <algorithm>

#include "engine/core/world.h"

namespace Engine {

int TotalOrder(const Object& object) {
  return object.order + (object.Parent() ? TotalOrder(*object.Parent()) : 0);
}

std::vector<Object*> ObjectsBackToFront() {
  std::vector<std::pair<int, Object*>> ranked;
  World::Current().VisitShown([&](Object& object) { ranked.emplace_back(TotalOrder(object), &object); });
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Object*> objects;
  objects.reserve(ranked.size());
  for (const auto& [order, object] : ranked) objects.push_back(object);
  return objects;
}

}  // namespace Engine
