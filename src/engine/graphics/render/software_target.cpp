#include "engine/graphics/render/software_target.h"

#include <algorithm>
#include <cmath>

#include "engine/core/workers.h"
#include "engine/graphics/render/blit.h"

namespace Engine {
namespace {

// Rows: fewer are not worth a thread.
constexpr int kLeastBand = 24;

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
  // Bands of rows are drawn side by side: no pixel depends on another.
  std::vector<Box> bands;
  Workers& workers = Workers::Shared();
  for (const Box& area : areas) {
    const float rows = area.Size().y;
    const int count = std::clamp(static_cast<int>(rows) / kLeastBand, 1, workers.Width());
    for (int band = 0; band < count; band++) {
      bands.push_back({{area.min.x, area.min.y + std::floor(rows * static_cast<float>(band) / count)},
                       {area.max.x, area.min.y + std::floor(rows * static_cast<float>(band + 1) / count)}});
    }
  }
  workers.ForEach(static_cast<int>(bands.size()), [&](int index) { DrawArea(list, bands[index]); });
  if (!areas.empty()) shown_ = list;
  return areas;
}

void SoftwareTarget::DrawArea(const DrawList& list, const Box& area) {
  auto quad = FindCover(list, area);
  if (quad == list.end()) {
    Blit({.pixels = area, .tint = kBackground}, area, pixels_);
    quad = list.begin();
  }
  for (; quad != list.end(); ++quad) Blit(*quad, area, pixels_);
}

}  // namespace Engine
