// Ownership of SDL's objects, and views of bitmaps for it.
#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "engine/graphics/bitmap.h"

namespace Engine {

struct SdlRelease {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlRelease>;

// A surface over the pixels of a bitmap, which must outlive it. The default format ignores their alpha.
inline SdlHandle<SDL_Surface> ViewAsSurface(const Bitmap& bitmap, Uint32 format = SDL_PIXELFORMAT_RGB888) {
  return SdlHandle<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32, bitmap.width * 4, format));
}

inline SDL_Color ToSdl(Pixel pixel) {
  const auto channel = [&](int shift) { return static_cast<Uint8>(pixel >> shift); };
  return {channel(16), channel(8), channel(0), channel(24)};
}

inline SDL_Rect ToSdl(const Box& wholePixels) {
  const glm::ivec2 corner(wholePixels.min), size(wholePixels.Size());
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace Engine
