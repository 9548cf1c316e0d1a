/*
 * Draws a picture fitted to its configured size, over an optional shadow, or as two scrolling
 * copies when a Material lies above the object. Loading paints the picture and notes where the
 * object rests, which the shadow is later judged by. Pictures named in SetPicture actions are
 * gathered while content is read, so that Preload can order their rasters before they are shown.
 */
#include "engine/graphics/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/changes.h"
#include "engine/graphics/material.h"
#include "engine/graphics/painter.h"
#include "engine/scene/schema.h"

namespace Engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Field("picture", &SpriteRenderer::picture_);
  schema.Field("paint", &SpriteRenderer::paint_);
  schema.Field("color", &SpriteRenderer::color);
  schema.Field("shadow", &SpriteRenderer::shadow_);
  schema.Field("scrollRate", &SpriteRenderer::scrollRate_);
  schema.Custom("drawn", [](SpriteRenderer& self, const Value& value, Reader& reader) {
    self.SetEnabled(ReadAs<bool>(value, reader));
  });
  schema.Custom("size", [](SpriteRenderer& self, const Value& value, Reader& reader) {
    if (value.IsNull()) return;
    const Vec2 size = ReadAs<Vec2>(value, reader);
    if (size.x <= 0 || size.y <= 0) value.Fail("a size must be more than 0");
    if (value.IsList()) {
      self.size_ = size;
    } else {
      self.longerSide_ = size.x;
    }
  });
  schema.Shorthand("sprite", "picture");
  for (const char* option : {"size", "paint", "color", "shadow", "scrollRate", "drawn"})
    schema.Option(option);
  schema.Action("SetPicture", &SpriteRenderer::SetPicture, [](SpriteRenderer& self, const Picture& picture) {
    self.later_.push_back(picture.Painted(self.paint_));
  });
  schema.Action("SetColor", &SpriteRenderer::SetColor);
  schema.Action("SetAlpha", &SpriteRenderer::SetAlpha);
}

void SpriteRenderer::OnLoaded() {
  // The picture was read without its paint, which is applied here.
  SetPicture(picture_);
  lastPosition_ = GetObject().localPosition;
  restingScale_ = GetObject().localScale;
  material_ = GetObject().FindAbove<Material>();
}

Affine SpriteRenderer::Fit(const Picture& picture) const {
  // An empty picture has no size to divide by.
  if (!picture) return {};
  const Vec2 own = picture.Bounds().Size();
  // With a longer side of 1.4, a picture of 2 by 1 is scaled by 0.7 to 1.4 by 0.7. A size of two
  // numbers may stretch it instead.
  const Vec2 scale = size_ ? *size_ / own : Vec2(longerSide_ ? *longerSide_ / std::max(own.x, own.y) : 1);
  return {{scale.x, 0}, {0, scale.y}};
}

std::optional<Box> SpriteRenderer::Extent() const {
  if (!picture_) return std::nullopt;
  return Fit(picture_) * picture_.Bounds();
}

// Needs a picture, as Extent is used unchecked; Draw sees to that.
void SpriteRenderer::DrawShadow(Painter& painter) {
  const Object& object = GetObject();
  // Compares with the position at the last draw. Noting the move makes RecordWhenChanged record
  // once more; otherwise the list without the shadow would be kept after the object stops.
  const bool hasMoved = std::exchange(lastPosition_, object.localPosition) != object.localPosition;
  // The shadow comes back in the first frame in which the object is still.
  if (hasMoved) Changes::Note();
  if (hasMoved || Distance(object.localScale, restingScale_) > 0.01f) return;
  // Pictures leave a small margin around what they show.
  const Box box = object.WorldTransform() * *Extent();
  // Its depth follows the width of the box, so a tall picture casts no deeper shadow than a low
  // one.
  const Box ground =
      Box::Around({box.Centre().x, box.min.y + box.Size().y * 0.07f}, box.Size().x * Vec2(0.85f, 0.18f));
  // Fades with the sprite but does not take its tint.
  painter.Draw(shadow_, Stretch(shadow_.Bounds(), ground), Color().WithAlpha(color.a));
}

void SpriteRenderer::Draw(Painter& painter) {
  if (shadow_ && picture_) DrawShadow(painter);
  const Affine toWorld = GetObject().WorldTransform() * Fit(picture_);
  if (!material_) return painter.Draw(picture_, toWorld, color);
  const double scrolled = material_->Scrolled() * scrollRate_;
  // The fraction is taken in double, as a float would lose it once the scroll is long. Floor keeps
  // it positive: -0.25 gives 0.75.
  const auto share = static_cast<float>(scrolled - std::floor(scrolled));
  const Box bounds = picture_.Bounds();
  painter.state.ClipTo(toWorld * bounds);
  // At a share of 0.25 the copies are shifted by -0.25 and 0.75 widths, so they meet inside the
  // bounds and fill them, and the clip cuts off the rest.
  for (const float shift : {-share, 1 - share}) {
    painter.Draw(picture_, toWorld * Affine::From({shift * bounds.Size().x, 0}), color);
  }
}

void SpriteRenderer::Preload(Painter& painter) {
  const Affine toWorld = GetObject().WorldTransform();
  painter.Preload(picture_, toWorld * Fit(picture_));
  // Each has its own fit, since its bounds may differ from those of the picture shown now.
  for (const Picture& picture : later_) painter.Preload(picture, toWorld * Fit(picture));
}

}  // namespace Engine
