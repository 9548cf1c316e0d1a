/*
 * Collects the active children that have a rectangle, resizes its own rectangle along the growing
 * axis, then covers one cell with each child.
 */
#include "engine/ui/grid.h"

#include "engine/scene/schema.h"
#include "engine/ui/rect.h"

namespace Engine {

void Grid::Describe(Schema<Grid>& schema) {
  schema.Field("columns", &Grid::columns);
  schema.Field("cell", &Grid::cell);
  schema.Field("spacing", &Grid::spacing);
  schema.Field("padding", &Grid::padding);
}

void Grid::Arrange() {
  std::vector<Rect*> items;
  for (const auto& child : GetObject().Children()) {
    if (Rect* item = child->Find<Rect>(); item && child->IsActive()) items.push_back(item);
  }
  if (items.empty()) return;

  const int count = static_cast<int>(items.size());
  const int across = columns > 0 ? columns : count;
  const Vec2 pitch = cell + spacing;
  // Five items in two columns need (5 + 1) / 2 = 3 rows. With cells of 100 and spacing of 10 the
  // block is 210 by 320, the last gap being taken off.
  const Vec2 block = pitch * Vec2(across, (count + across - 1) / across) - spacing;

  Rect& rect = GetObject().Get<Rect>();
  const int growing = columns > 0 ? 1 : 0;
  Vec2 delta = rect.SizeDelta();
  delta[growing] = block[growing] + 2 * padding[growing];
  rect.SetSizeDelta(delta);

  // Read after SetSizeDelta, as resizing can move the centre. Y points up, so rows step downwards
  // by a negative factor.
  const Vec2 first = rect.Area().Centre() + (block - cell) * Vec2(-0.5f, 0.5f);
  for (int i = 0; i < count; ++i) {
    items[i]->Cover(Box::Around(first + pitch * Vec2(i % across, -(i / across)), cell));
  }
}

}  // namespace Engine
