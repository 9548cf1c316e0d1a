/*
 * Does the work that interface drawables share: it finds the rectangle and the world transform,
 * applies the look of the button above, and skips what cannot show. Subclasses then draw or
 * preload within the area they are given.
 */
#include "engine/ui/graphic.h"

#include "engine/graphics/painter.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"

namespace Engine {

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field("color", &Graphic::color);
  schema.Field("maskable", &Graphic::maskable);
}

std::optional<Box> Graphic::Extent() const { return Rect::AreaOf(GetObject()); }

void Graphic::Draw(Painter& painter) {
  if (color.a <= 0 || painter.state.alpha <= 0) return;
  const DrawState outer = painter.state;
  // Drops the clip gathered from the masks above but keeps the alpha. The saved state is put back
  // at the end, so later drawables are still masked.
  if (!maskable) painter.state.clip = DrawState().clip;

  const Box area = Rect::AreaOf(GetObject());
  const Button* button = GetObject().FindAbove<Button>();
  // The squeeze is in world space, so it multiplies from the left, after the object's own
  // transform.
  const Affine toWorld = (button ? button->Squeeze() : Affine()) * GetObject().WorldTransform();
  if (!area.Empty() && toWorld.Determinant() != 0 && painter.Shows(area, toWorld)) {
    DrawInto(area, toWorld, button ? button->Tint() : Color(), painter);
  }
  painter.state = outer;
}

// As it will be drawn, unpressed.
void Graphic::Preload(Painter& painter) {
  const Box area = Rect::AreaOf(GetObject());
  const Affine toWorld = GetObject().WorldTransform();
  if (!area.Empty() && toWorld.Determinant() != 0) PreloadInto(area, toWorld, painter);
}

}  // namespace Engine
