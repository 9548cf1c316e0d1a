#include "engine/core/draw_order.h"

#include <algorithm>

#include "engine/core/world.h"

namespace Engine {

int TotalOrder(const Object& object) {
  return object.order + (object.Parent() ? TotalOrder(*object.Parent()) : 0);
}

namespace {

using Ranked = std::vector<std::pair<int, Object*>>;

// The shown objects below `parent`, parents first, each with its total order.
void RankShownBelow(const Object& parent, int above, Ranked& ranked) {
  for (const auto& child : parent.Children()) {
    if (!child->IsShown()) continue;
    const int total = above + child->order;
    ranked.emplace_back(total, child.get());
    RankShownBelow(*child, total, ranked);
  }
}

}  // namespace

std::vector<Object*> ObjectsBackToFront() {
  World& world = World::Current();
  Ranked ranked;
  for (const auto& scene : world.Scenes()) RankShownBelow(scene->Root(), 0, ranked);
  RankShownBelow(world.LastingScene().Root(), 0, ranked);
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Object*> objects;
  objects.reserve(ranked.size());
  for (const auto& [order, object] : ranked) objects.push_back(object);
  return objects;
}

}  // namespace Engine
