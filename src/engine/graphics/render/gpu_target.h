// Draws draw lists with an accelerated SDL renderer. Bitmaps become textures, which last as long as they do.
#pragma once

#include <map>
#include <memory>

#include "engine/graphics/render/quad.h"
#include "engine/graphics/render/sdl_handle.h"

namespace Engine {

class GpuTarget {
 public:
  // Null if the window cannot have an accelerated renderer that blends as we need.
  static std::unique_ptr<GpuTarget> Open(SDL_Window& window);

  // In pixels, which on a high-density screen are more than the window's size.
  Vec2 Size() const;
  // Draws the list with its top left at `corner` and presents it, unless that is what the window shows.
  void Show(const DrawList& list, Vec2 corner, bool force);
  // After the device has lost them.
  void ForgetTextures() { textures_.clear(); }

 private:
  explicit GpuTarget(SdlHandle<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}
  SDL_Texture* TextureOf(const std::shared_ptr<const Bitmap>& bitmap);
  void Draw(const Quad& quad, Vec2 corner);

  SdlHandle<SDL_Renderer> renderer_;
  std::map<std::weak_ptr<const Bitmap>, SdlHandle<SDL_Texture>, std::owner_less<>> textures_;
  DrawList shown_;
};

}  // namespace Engine
