/*
 * Draws a graphic as a sliced picture, a fitted picture, a rasterised rounded box or a plain
 * filled rectangle, chosen at each draw from the fields as they stand. Drawing and preloading go
 * through the same Fitted and Filled geometry, so a picture is preloaded at the size it will be
 * drawn. The rounded box is kept as a bitmap between frames and made again only when its pixel
 * size, shape or colours change, or after the image was disabled.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/painter.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace Engine {

constexpr float kPixelsPerPictureUnit = 100;

static EnumNames<Image::Side> NamesOf(Image::Side) {
  using enum Image::Side;
  return {{"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}};
}

void Image::Describe(Schema<Image>& schema) {
  schema.Base<Graphic>();
  schema.Field("picture", &Image::picture);
  schema.Field("paint", &Image::paints_);
  schema.Field("keepAspect", &Image::keepAspect);
  schema.Field("slice", &Image::slice);
  schema.Field("radius", &Image::radius);
  schema.Field("lip", &Image::lip);
  schema.Field("lipColor", &Image::lipColor);
  schema.Field("fill", &Image::fill);
  schema.Field("fillFrom", &Image::fillFrom);
  schema.Field("catchesPointer", &Image::catchesPointer);
  schema.Option("paint");
  schema.Action(
      "SetPicture", +[](Image& image, const Picture& picture) { image.picture = picture; });
  schema.Action(
      "SetColor", +[](Image& image, Color color) { image.color = color; });
  schema.Action(
      "SetFill", +[](Image& image, float fill) { image.fill = fill; });
}

// The paints are applied only here, so a picture set later, for example by the SetPicture action,
// shows in its own colours.
void Image::OnLoaded() {
  if (picture && !paints_.empty()) picture = picture.Painted(paints_);
}

// With neither a given value nor a canvas above, the answer is false.
bool Image::CatchesPointer() const {
  const Canvas* canvas = GetObject().FindAbove<Canvas>();
  return catchesPointer.value_or(canvas && !canvas->IsInWorld());
}

// Moves the side opposite `fillFrom` inwards: at a fill of 0.25 from the left, a box from 0 to 200
// loses 150 and ends at 50. The callers turn away a fill of zero or less first, which would give
// an empty or inverted box.
Box Image::Filled(Box whole) const {
  const Vec2 missing = whole.Size() * (1 - std::min(fill, 1.f));
  if (fillFrom == Side::Left) whole.max.x -= missing.x;
  if (fillFrom == Side::Right) whole.min.x += missing.x;
  if (fillFrom == Side::Bottom) whole.max.y -= missing.y;
  if (fillFrom == Side::Top) whole.min.y += missing.y;
  return whole;
}

void Image::DrawInto(const Box& area, const Affine& toWorld, Color tint, Painter& painter) {
  // Written as a negation so that a NaN fill draws nothing either.
  if (!(fill > 0)) return;
  if (picture) {
    DrawPicture(area, toWorld, tint * color, painter);
  } else if (radius > 0 || lip > 0) {
    // The tint goes in without `color`, because DrawBox puts that colour into the bitmap itself.
    DrawBox(Filled(area), toWorld, tint, painter);
  } else {
    painter.Fill(Filled(area), toWorld, tint * color);
  }
}

void Image::PreloadInto(const Box& area, const Affine& toWorld, Painter& painter) {
  if (!picture || !(fill > 0)) return;
  if (slice != Vec2(0)) {
    const Affine toPixels = Affine::From({0, 0}, 0, Vec2(kPixelsPerPictureUnit));
    painter.PreloadSliced(picture, slice / kPixelsPerPictureUnit, toPixels.Inverse() * Filled(area),
                          toWorld * toPixels);
  } else {
    painter.Preload(picture, toWorld * Fitted(area));
  }
}

void Image::DrawPicture(const Box& area, const Affine& toWorld, Color tint, Painter& painter) const {
  if (slice != Vec2(0)) {
    // The rim keeps its size whatever the area is: a slice of 20 becomes 0.2 picture units, the
    // area is divided by 100 too, and the transform multiplies both by 100 again. A partial fill
    // therefore narrows the middle and leaves the rim whole.
    const Affine toPixels = Affine::From({0, 0}, 0, Vec2(kPixelsPerPictureUnit));
    painter.DrawSliced(picture, slice / kPixelsPerPictureUnit, toPixels.Inverse() * Filled(area),
                       toWorld * toPixels, tint);
    return;
  }
  // Here the fill cuts the picture's own bounds while the transform still fits the whole picture,
  // so the part that shows neither moves nor stretches as the fill changes.
  painter.DrawPart(picture, Filled(picture.Bounds()), toWorld * Fitted(area), tint);
}

Affine Image::Fitted(const Box& area) const {
  const Box bounds = picture.Bounds();
  // With `keepAspect` the smaller stretch wins: a picture of 2 by 1 in an area of 300 by 200 could
  // stretch by 150 or 200, so it shows at 300 by 150 in the centre.
  const Vec2 stretch = area.Size() / bounds.Size();
  const Box fitted =
      keepAspect ? Box::Around(area.Centre(), bounds.Size() * std::min(stretch.x, stretch.y)) : area;
  return Stretch(bounds, fitted);
}

void Image::DrawBox(const Box& area, const Affine& toWorld, Color tint, Painter& painter) {
  const float scale = scale_.Follow(toWorld, painter.PixelsPerUnit());
  const Vec2 size = area.Size() * scale;
  // The colours go in opaque and the alpha of `color` joins the tint at the end, so fading a box
  // does not rasterise it again.
  const RoundedBox box{static_cast<int>(std::lround(size.x)),
                       static_cast<int>(std::lround(size.y)),
                       radius * scale,
                       lip * scale,
                       ToPixel(color.WithAlpha(1)),
                       ToPixel(lipColor.value_or(Darker(color.WithAlpha(1))))};
  if (box.width < 1 || box.height < 1) return;
  if (!bitmap_ || box != box_) bitmap_ = box.Rasterise();
  box_ = box;
  // The bitmap has one clear pixel more on each side than the box, so it is drawn that much
  // larger. A box 200 units wide on 100 pixels gets a rim of 2 units.
  const Vec2 rim = area.Size() / Vec2(box.width, box.height);
  painter.Draw(bitmap_, {area.min - rim, area.max + rim}, toWorld, tint.WithAlpha(tint.a * color.a));
}

void RawImage::DrawInto(const Box& area, const Affine& toWorld, Color tint, Painter& painter) {
  if (bitmap) painter.Draw(bitmap, area, toWorld, tint * color);
}

}  // namespace Engine
