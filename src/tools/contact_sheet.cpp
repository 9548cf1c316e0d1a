/*
 * Lays pictures out in a grid of equal cells, row by row from the top, each with its caption below
 * it. Add collects the cells and Compose works out the grid from the largest picture before it
 * paints.
 */
#include "tools/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/graphics/offscreen.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/text_layout.h"

namespace Tools {

using namespace Engine;

namespace {

constexpr float kGap = 8, kCaptionHeight = 34;
constexpr Color kPaper{1, 0.99f, 0.97f}, kInk{0.23f, 0.17f, 0.29f};

void DrawCaption(Painter& painter, const std::string& caption, const Box& box) {
  const TextRaster text = RasteriseText(LayOutText(caption, {.size = 17, .smallest = 0.6f}, box), 1);
  painter.Draw(text.ToBitmap(), text.bounds, {}, kInk);
}

}  // namespace

void ContactSheet::Add(Bitmap picture, std::string caption) {
  cells_.push_back({std::make_shared<Bitmap>(std::move(picture)), std::move(caption)});
}

Bitmap ContactSheet::Compose(int columns) const {
  if (cells_.size() == 1) return *cells_.front().picture;
  Vec2 largest(1);
  for (const Cell& cell : cells_) largest = glm::max(largest, cell.picture->Size());
  const Vec2 pitch = largest + Vec2(kGap, kCaptionHeight + kGap);
  const int count = static_cast<int>(cells_.size());
  // The root makes columns * pitch.x to rows * pitch.y about 4:3. Twelve pictures of 220x220 have
  // a pitch of 228x262, so the root is 4.3, which gives 5 columns and 3 rows. The next line keeps
  // at least one column, so the divisions hold for an empty sheet too.
  if (columns <= 0) columns = static_cast<int>(std::ceil(std::sqrt(count * pitch.y / pitch.x * 4 / 3)));
  columns = std::max(1, std::min(columns, count));
  const int rows = (count + columns - 1) / columns;
  const Box sheet{Vec2(0), pitch * Vec2(columns, rows) + kGap};

  return PaintOffscreen(sheet, sheet.max, [&](Painter& painter) {
    painter.Fill(sheet, {}, kPaper);
    for (int i = 0; i < count; i++) {
      const Vec2 corner = pitch * Vec2(i % columns, rows - 1 - i / columns) + kGap;
      const Vec2 size = cells_[i].picture->Size();
      // Rounded down to keep the picture on whole pixels: 101 wide in a cell of 220 starts at 59,
      // not 59.5.
      const Vec2 foot = corner + Vec2(std::floor((largest.x - size.x) / 2), kCaptionHeight);
      painter.Draw(cells_[i].picture, {foot, foot + size}, {});
      DrawCaption(painter, cells_[i].caption, {corner, corner + Vec2(largest.x, kCaptionHeight)});
    }
  });
}

}  // namespace Tools
