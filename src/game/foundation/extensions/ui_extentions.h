// Fading one image or text of the interface.
#pragma once

#include "engine/ui/graphic.h"
#include "game/foundation/prelude.h"

namespace UIExtentions {

inline void SetAlpha(Graphic& graphic, float newAlpha) { graphic.color.a = newAlpha; }

}  // namespace UIExtentions
