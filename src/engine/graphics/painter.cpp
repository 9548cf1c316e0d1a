/*
 * Turns drawing calls into quads, each with a bitmap, a source box, a transform and the target
 * pixels it may touch. Every call first asks Shows, then gets a raster fit for the scale on the
 * target, decides how to treat its edges, and ends in Add, which applies the group's alpha and
 * clip and drops what would leave no trace. Rasters carry a clear rim one pixel wide, and much of
 * the arithmetic here serves to include it or keep it out.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/graphics/render/quad.h"
#include "engine/graphics/render/raster_cache.h"

namespace Engine {
namespace {

// Of a square of the target's height: about 5.5 by 5.5 units, more than any part of a person.
constexpr float kLargeShare = 1.f / 12;

// Corners lie on this grid, on which sums are exact: slices that share an edge leave no gap.
Vec2 OnGrid(Vec2 point) { return glm::floor(point * 256.f + 0.5f) / 256.f; }

// The pixels whose centres lie in the box.
Box WholePixels(const Box& box) { return {glm::ceil(box.min - 0.5f), glm::ceil(box.max - 0.5f)}; }

Box Grown(const Box& box, Vec2 margin) { return {box.min - margin, box.max + margin}; }

// The tolerance is relative to the scale, so it holds at any size. Mirrored transforms count as
// upright.
bool IsUpright(const Affine& transform) {
  return std::abs(transform.x.y) <= 1e-5f * std::abs(transform.x.x) &&
         std::abs(transform.y.x) <= 1e-5f * std::abs(transform.y.y);
}

// Takes the unit square, top left first, to `box` on the target.
Affine Place(const Box& box, const Affine& toTarget) {
  if (IsUpright(toTarget)) {
    // Both corners are snapped and the size is their difference, so neighbours get the same shared
    // edge. The top is max.y, as y points up here.
    const Vec2 corner = OnGrid(toTarget * Vec2(box.min.x, box.max.y));
    const Vec2 size = OnGrid(toTarget * Vec2(box.max.x, box.min.y)) - corner;
    return {{size.x, 0}, {0, size.y}, corner};
  }
  // Each edge is snapped by itself, so two slices that share one compute the very same vector for
  // it.
  const Vec2 left = OnGrid(toTarget.x * box.min.x), right = OnGrid(toTarget.x * box.max.x);
  const Vec2 top = OnGrid(toTarget.y * box.max.y), bottom = OnGrid(toTarget.y * box.min.y);
  return {right - left, bottom - top, OnGrid(toTarget.origin) + left + top};
}

Box Whole(const Bitmap& bitmap) { return {Vec2(0), bitmap.Size()}; }

// How much a sliced picture shrinks where `box` is too small for its rim: both ways alike, which keeps round
// corners round.
float RimShrink(Vec2 border, const Box& box) {
  // A border of 2 all round in a box of 3 by 10 gives room for 0.75 and 2.5, so the rim shrinks to
  // 0.75. The lower limit avoids a division by zero without a border.
  const Vec2 room = box.Size() / glm::max(border * 2.f, 1e-6f);
  return std::min({1.f, room.x, room.y});
}

// A raster's bitmap without the clear rim.
Box Inner(const Raster& raster) { return Grown(Whole(*raster.bitmap), Vec2(-1)); }

// The upright transform nearest to `toTarget` that gives `box` exactly `size` pixels, on whole pixels.
Affine OnWholePixels(const Box& box, const Affine& toTarget, Vec2 size) {
  // The sign keeps a mirrored picture mirrored.
  const Vec2 scale = size / box.Size() * glm::sign(Vec2(toTarget.x.x, toTarget.y.y));
  Affine snapped{{scale.x, 0}, {0, scale.y}};
  snapped.origin = WholePixels(toTarget * box).min - (snapped * box).min;
  return snapped;
}

}  // namespace

Affine Stretch(const Box& from, const Box& to) {
  // An empty `from` would divide by zero; with scale 0 everything lands on to.min.
  const Vec2 scale = from.Empty() ? Vec2(0) : to.Size() / from.Size();
  return {{scale.x, 0}, {0, scale.y}, to.min - from.min * scale};
}

Painter::Painter(std::vector<Quad>& quads, RasterCache& rasters, const Box& view, Vec2 size)
    : quads_(quads), rasters_(rasters), size_(size) {
  // The height alone sets the scale: 19.2 units on 1920 pixels make 100. The view's centre goes to
  // the target's centre, and y is negated because rows run downwards.
  const float scale = size.y / view.Size().y;
  toPixels_ = {{scale, 0}, {0, -scale}, size / 2.f - view.Centre() * Vec2(scale, -scale)};
}

void Painter::Draw(const Picture& picture, const Affine& toWorld, Color tint) {
  DrawPart(picture, picture.Bounds(), toWorld, tint);
}

void Painter::DrawPart(const Picture& picture, const Box& part, const Affine& toWorld, Color tint) {
  const Box bounds = picture.Bounds();
  Box box = part.Intersection(bounds);
  // Comes before the raster is asked for, so hidden pictures cost no rasterising.
  if (tint.a <= 0 || !Shows(box, toWorld)) return;
  Affine toTarget = toPixels_ * toWorld;
  Raster raster = RasterOf(picture, toTarget);
  Box inner = Inner(raster);
  const bool upright = IsUpright(toTarget);
  // A picture too large for a bitmap has fewer pixels than it covers.
  const bool exact = upright && raster.large && raster.MadeFor(toTarget.Scale()) &&
                     Distance(inner.Size(), bounds.Size() * raster.scale) < 2;
  // Makes one pixel of the raster cover exactly one of the target. The size test above leaves out
  // rasters that were made coarser than asked.
  if (exact) toTarget = OnWholePixels(bounds, toTarget, inner.Size());

  // Solid upright pictures keep hard edges, so that they meet without a seam.
  raster.opaque &= upright;
  // Half a pixel inwards keeps filtering from mixing the clear rim into a hard edge. On whole
  // pixels there is nothing to filter.
  if (raster.opaque && !exact) inner = Grown(inner, Vec2(-0.5f));
  if (!raster.opaque) {
    // One raster pixel in picture units: 0.02 for 2 units on 100 pixels. The box grows by it to
    // take in the clear rim, but only at the picture's own edges; where `part` cuts through the
    // picture, the cut stays in place.
    const Vec2 rim = bounds.Size() / inner.Size();
    for (const int axis : {0, 1}) {
      if (box.min[axis] == bounds.min[axis]) box.min[axis] -= rim[axis];
      if (box.max[axis] == bounds.max[axis]) box.max[axis] += rim[axis];
    }
  }
  // Bitmaps have their top row first, so y is mirrored within the bounds: from 0 to 4, a y of 1
  // becomes 3.
  const Affine flip{{1, 0}, {0, -1}, {0, bounds.min.y + bounds.max.y}};
  const Box source = Stretch(bounds, inner) * flip * box;
  Add(raster, {OnGrid(source.min), OnGrid(source.max)}, box, toTarget, tint);
}

void Painter::DrawSliced(const Picture& picture, Vec2 border, const Box& box, const Affine& toWorld,
                         Color tint) {
  if (!picture || tint.a <= 0 || !Shows(box, toWorld)) return;
  const Affine toTarget = toPixels_ * toWorld;
  const Vec2 size = picture.Bounds().Size();
  // At most half the picture, or opposite rims would overlap in the source.
  border = glm::min(border, size / 2.f);
  const float shrink = RimShrink(border, box);
  // The raster is made for the shrunken scale, at which the rim is drawn.
  Raster raster = RasterOf(picture, toTarget * Affine::From(Vec2(0), 0, Vec2(shrink)));
  raster.opaque = false;
  // One raster pixel in picture units. With 1 unit on 50 pixels and a border of 0.2 it is 0.02, so
  // the source rim is 10 pixels plus the clear one, and the drawn rim 0.22 before shrinking.
  const Vec2 texel = size / Inner(raster).Size();
  AddSliced(raster, border / texel + 1.f, (border + texel) * shrink, Grown(box, texel * shrink), toTarget,
            tint);
}

void Painter::Draw(const std::shared_ptr<const Bitmap>& bitmap, const Box& box, const Affine& toWorld,
                   Color tint) {
  if (!bitmap || bitmap->pixels.empty() || !Shows(box, toWorld)) return;
  Affine toTarget = toPixels_ * toWorld;
  // Less than 0.75 pixels off counts as its own size.
  if (IsUpright(toTarget) && Distance(box.Size() * toTarget.Scale(), bitmap->Size()) < 0.75f) {
    toTarget = OnWholePixels(box, toTarget, bitmap->Size());
  }
  Add({bitmap}, Whole(*bitmap), box, toTarget, tint);
}

void Painter::Fill(const Box& box, const Affine& toWorld, Color color) {
  if (!Shows(box, toWorld)) return;
  const Affine toTarget = toPixels_ * toWorld;
  // Solid and upright, it needs neither a bitmap nor a source box.
  if (IsUpright(toTarget)) return Add({.opaque = true}, {}, box, toTarget, color);
  // Turned, it gets smooth edges as a white square with a clear rim.
  static const Raster square = [] {
    auto bitmap = std::make_shared<Bitmap>(4, 4);
    for (const int y : {1, 2}) std::fill_n(bitmap->Row(y) + 1, 2, ToPixel({}));
    return Raster{bitmap};
  }();
  // One target pixel, in the box's units. The rim of 1.5 takes in the clear pixel and half a white
  // one, so the stretched middle runs between the centres of white pixels and stays solid.
  const Vec2 pixel = glm::min(1.f / toTarget.Scale(), box.Size());
  AddSliced(square, Vec2(1.5f), pixel * 1.5f, Grown(box, pixel), toTarget, color);
}

void Painter::Preload(const Picture& picture, const Affine& toWorld) {
  if (!picture || !std::isnormal(toWorld.Determinant())) return;
  // Must be the scale that drawing will ask for, or the prepared raster does not fit.
  const Vec2 scale = (toPixels_ * toWorld).Scale();
  rasters_.Prepare(picture, scale, IsLarge(picture, scale));
}

void Painter::PreloadSliced(const Picture& picture, Vec2 border, const Box& box, const Affine& toWorld) {
  if (!picture) return;
  // The same limit on the border and the same shrinking as in DrawSliced.
  const float shrink = RimShrink(glm::min(border, picture.Bounds().Size() / 2.f), box);
  Preload(picture, toWorld * Affine::From(Vec2(0), 0, Vec2(shrink)));
}

bool Painter::Shows(const Box& box, const Affine& toWorld) const {
  // isnormal turns away a determinant of zero, infinity or NaN, as from an object scaled to
  // nothing.
  if (state.alpha <= 0 || box.Empty() || !std::isnormal(toWorld.Determinant())) return false;
  return !(toPixels_ * toWorld * box).Intersection(ClipInPixels()).Empty();
}

Box Painter::ClipInPixels() const {
  // The transform and the size never change after construction, so the clip alone decides whether
  // the stored result holds.
  if (!clipKnown_ || !(clipOfPixels_ == state.clip)) {
    pixelsOfClip_ =
        state.clip.Empty() ? Box{} : WholePixels(toPixels_ * state.clip).Intersection({Vec2(0), size_});
    clipOfPixels_ = state.clip;
    clipKnown_ = true;
  }
  return pixelsOfClip_;
}

bool Painter::IsLarge(const Picture& picture, Vec2 scale) const {
  const Vec2 pixels = picture.Bounds().Size() * scale;
  // On a target 1920 pixels high the limit is 307200 pixels, a square of about 554.
  return pixels.x * pixels.y > kLargeShare * size_.y * size_.y;
}

Raster Painter::RasterOf(const Picture& picture, const Affine& toTarget) {
  const Vec2 scale = toTarget.Scale();
  return rasters_.Get(picture, scale, IsLarge(picture, scale));
}

void Painter::AddSliced(const Raster& raster, Vec2 sourceRim, Vec2 rim, const Box& box,
                        const Affine& toTarget, Color tint) {
  const Vec2 size = raster.bitmap->Size();
  const Vec2 from[] = {Vec2(0), sourceRim, size - sourceRim, size};
  // The inner maximum keeps the third line from falling before the second when the two rims fill
  // the box.
  const Vec2 to[] = {box.min, box.min + rim, glm::max(box.min + rim, box.max - rim), box.max};
  for (int y = 0; y < 3; y++) {
    for (int x = 0; x < 3; x++) {
      // `to` counts from the bottom and `from` from the top, so the lowest slices, y = 0, take the
      // source rows from[2] to from[3].
      Add(raster, {{from[x].x, from[2 - y].y}, {from[x + 1].x, from[3 - y].y}},
          {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}}, toTarget, tint);
    }
  }
}

void Painter::Add(const Raster& raster, const Box& source, const Box& box, const Affine& toTarget,
                  Color tint) {
  const Affine place = Place(box, toTarget);
  // Boxes that share an edge never claim the same pixel: a span from 10.2 to 20.7 covers pixels 10
  // to 20, and one starting at 20.7 begins with 21.
  const Box pixels = WholePixels(place * Box{Vec2(0), Vec2(1)}).Intersection(ClipInPixels());
  const Pixel color = ToPixel(tint.WithAlpha(tint.a * state.alpha));
  // Also drops slices without width or height, and an alpha that rounds to 0, such as 0.001.
  if (pixels.Empty() || color >> 24 == 0 || !std::isnormal(place.Determinant())) return;
  quads_.push_back({raster.bitmap, source, place, pixels, color, raster.opaque});
}

}  // namespace Engine
