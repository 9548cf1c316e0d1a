// Drawing without a window, and saving the result.
#pragma once

#include <functional>
#include <string>

#include "engine/graphics/bitmap.h"

namespace Engine {

class Painter;

// The screen as the player would see it now, at Screen::Size().
Bitmap Photograph();

// What `draw` paints within the world's box `view`, as an opaque bitmap of `size` pixels.
Bitmap PaintOffscreen(const Box& view, Vec2 size, const std::function<void(Painter&)>& draw);

// Makes the folder if need be, and throws if the file cannot be written.
void WritePng(const Bitmap& bitmap, const std::string& path);
// Throws if the bytes are no PNG.
Bitmap DecodePng(const std::string& bytes);

}  // namespace Engine
