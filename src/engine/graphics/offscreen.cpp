/*
 * Records drawing into a list, lets a SoftwareTarget turn the list into pixels, and converts
 * bitmaps to and from PNG. Bitmaps are premultiplied in memory and straight in the file, so both
 * PNG functions convert on the way.
 */
#include "engine/graphics/offscreen.h"

#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/run_local.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/render/raster_cache.h"
#include "engine/graphics/render/sdl_handle.h"
#include "engine/graphics/render/software_target.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"

namespace Engine {

Bitmap Photograph() {
  struct Photographer {
    Renderer renderer{Pace::Stills};
    SoftwareTarget target;
  };
  // Kept between calls, so a series of photographs shares one renderer and target.
  auto& [renderer, target] = RunLocal<Photographer>();
  target.Draw(renderer.Record(), Screen::Size());
  return target.Pixels();
}

Bitmap PaintOffscreen(const Box& view, Vec2 size, const std::function<void(Painter&)>& draw) {
  DrawList list;
  RasterCache rasters(Pace::Stills);
  Painter painter(list, rasters, view, size);
  // This only fills the list; the pixels are made by target.Draw below.
  draw(painter);
  SoftwareTarget target;
  target.Draw(list, size);
  return target.Pixels();
}

void WritePng(const Bitmap& bitmap, const std::string& path) {
  // A bare file name has an empty parent path; absolute turns that into the current folder.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  Bitmap straight = bitmap;
  for (Pixel& pixel : straight.pixels) pixel = Straight(pixel);
  if (IMG_SavePNG(ViewAsSurface(straight, SDL_PIXELFORMAT_ARGB8888).get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
  }
}

Bitmap DecodePng(const std::string& bytes) {
  // The stream reads the bytes in place, so they must outlive it.
  const SdlHandle<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  const SdlHandle<SDL_Surface> image(IMG_LoadPNG_RW(stream.get()));
  if (!image) throw std::runtime_error(fmt::format("not a PNG picture: {}", SDL_GetError()));
  Bitmap bitmap(image->w, image->h);
  // The blit must copy colour and alpha as they are; blending would mix them with the clear
  // bitmap.
  SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(image.get(), nullptr, ViewAsSurface(bitmap, SDL_PIXELFORMAT_ARGB8888).get(), nullptr);
  for (Pixel& pixel : bitmap.pixels) pixel = Premultiplied(pixel);
  return bitmap;
}

}  // namespace Engine
