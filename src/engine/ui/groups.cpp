/*
 * Narrows the draw state for a branch, by opacity or by a clipping rectangle.
 */
#include "engine/ui/groups.h"

#include "engine/graphics/painter.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"

namespace Engine {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Field("alpha", &CanvasGroup::alpha);
  schema.Field("catchesPointer", &CanvasGroup::catchesPointer);
}

// Multiplied, so nested groups add up: 0.5 within 0.5 shows at 0.25.
void CanvasGroup::Restrict(DrawState& state) const { state.alpha *= alpha; }

void Mask::Restrict(DrawState& state) const {
  state.ClipTo(GetObject().WorldTransform() * Rect::AreaOf(GetObject()));
}

}  // namespace Engine
