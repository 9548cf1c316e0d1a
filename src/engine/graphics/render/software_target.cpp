#include "engine/graphics/render/software_target.h"

#include <algorithm>

#include "engine/graphics/render/blit.h"

namespace Engine {
namespace {

// Keeps the areas apart by joining those that overlap.
void AddArea(Box area, std::vector<Box>& areas) {
  for (;;) {
    const auto touched = std::find_if(areas.begin(), areas.end(),
                                      [&](const Box& other) { return !other.Intersection(area).Empty(); });
    if (touched == areas.end()) break;
    area = area.Union(*touched);
    areas.erase(touched);
  }
  areas.push_back(area);
}

// Pairs equal quads in their order, and takes the places of all that are left over.
std::vector<Box> Differences(const DrawList& before, const DrawList& after) {
  constexpr std::ptrdiff_t kLookAhead = 256;
  std::vector<Box> areas;
  auto old = before.begin();
  for (const Quad& quad : after) {
    const auto limit = old + std::min(kLookAhead, before.end() - old);
    const auto same = std::find(old, limit, quad);
    if (same == limit) {
      AddArea(quad.pixels, areas);
      continue;
    }
    for (; old != same; ++old) AddArea(old->pixels, areas);
    ++old;
  }
  for (; old != before.end(); ++old) AddArea(old->pixels, areas);
  return areas;
}

}  // namespace

std::vector<Box> SoftwareTarget::Draw(const DrawList& list, Vec2 size) {
  std::vector<Box> areas{{Vec2(0), size}};
  if (pixels_.Size() == size) {
    areas = Differences(shown_, list);
  } else {
    pixels_ = Bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
  }
  for (const Box& area : areas) {
    auto quad = FindCover(list, area);
    if (quad == list.end()) {
      Blit({.pixels = area, .tint = kBackground}, area, pixels_);
      quad = list.begin();
    }
    for (; quad != list.end(); ++quad) Blit(*quad, area, pixels_);
  }
  if (!areas.empty()) shown_ = list;
  return areas;
}

}  // namespace Engine
