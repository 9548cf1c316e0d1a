// Pictures of art by itself, outside any scene.
#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/picture.h"

namespace Tools {

// As large as fits in `size` pixels, on a ground that shows its extent, with a small cross on its pivot.
Engine::Bitmap Portrait(const Engine::Picture& picture, Engine::Vec2 size);

}  // namespace Tools
