/*
 * Ranks objects by the sum of their own order and the orders above them. One function lists all
 * shown objects back to front, another filters a given list and ranks the rest front to back, and
 * a selection caches its matches until the shown era changes. Both rankings break ties by visiting
 * order, in opposite directions, so that they agree on which object is in front.
 */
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
    // Parent order 2 and child order 3 give 5, without climbing the tree again.
    const int total = (line.empty() ? 0 : line.back().second) + object.order;
    line.emplace_back(&object, total);
    ranked.emplace_back(total, &object);
  });
  // Stable, so equals keep their visiting order.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Object*> objects;
  objects.reserve(ranked.size());
  for (const auto& [order, object] : ranked) objects.push_back(object);
  return objects;
}

const std::vector<Object*>& ShownSelection::Objects() {
  // Starts at 0 while the shown era starts at 1, so the first call always fills the list.
  if (era_ != Object::ShownEra()) {
    objects_.clear();
    World::Current().VisitShown([this](Object& object) {
      if (picks_(object)) objects_.push_back(&object);
    });
    era_ = Object::ShownEra();
  }
  return objects_;
}

std::vector<Object*> FrontToBack(const std::vector<Object*>& shown,
                                 const std::function<bool(const Object&)>& keep) {
  struct Ranked {
    int total;
    size_t visit;
    Object* object;
  };
  std::vector<Ranked> kept;
  for (size_t visit = 0; visit < shown.size(); ++visit) {
    if (keep(*shown[visit])) kept.push_back({TotalOrder(*shown[visit]), visit, shown[visit]});
  }
  // The reverse of ObjectsBackToFront: among equals, the one visited later is in front.
  std::ranges::sort(kept, [](const Ranked& a, const Ranked& b) {
    // No two visits are equal, so the outcome is fixed without a stable sort.
    return a.total != b.total ? a.total > b.total : a.visit > b.visit;
  });
  std::vector<Object*> objects;
  objects.reserve(kept.size());
  for (const Ranked& each : kept) objects.push_back(each.object);
  return objects;
}

}  // namespace Engine
