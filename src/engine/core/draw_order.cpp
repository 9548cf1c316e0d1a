#include "engine/core/draw_order.h"

#include <algorithm>

#include "engine/core/world.h"

namespace Engine {

int TotalOrder(const Object& object) {
  return object.order + (object.Parent() ? TotalOrder(*object.Parent()) : 0);
}

std::vector<Object*> ObjectsBackToFront() {
  std::vector<std::pair<int, Object*>> ranked;
  // The shown objects come parents first, so the line of those above each one ends with its parent.
  std::vector<std::pair<const Object*, int>> line;
  World::Current().VisitShown([&](Object& object) {
    while (!line.empty() && line.back().first != object.Parent()) line.pop_back();
    const int total = (line.empty() ? 0 : line.back().second) + object.order;
    line.emplace_back(&object, total);
    ranked.emplace_back(total, &object);
  });
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Object*> objects;
  objects.reserve(ranked.size());
  for (const auto& [order, object] : ranked) objects.push_back(object);
  return objects;
}

}  // namespace Engine
