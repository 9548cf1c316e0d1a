/*
 * Shows a draw list in a window through SDL. Show clears the window, draws the quads in list
 * order, so later ones lie on top, and presents the result. Draw turns each quad into two
 * triangles, with a texture that TextureOf uploads on first use and keeps.
 */
#include "engine/graphics/render/gpu_target.h"

#include "engine/graphics/quality.h"

namespace Engine {
namespace {

SDL_BlendMode PremultipliedOver() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_ScaleMode ScaleModeOf(const GraphicsQuality& quality) {
  if (quality.level <= 0) return SDL_ScaleModeNearest;
  return quality.level == 1 ? SDL_ScaleModeLinear : SDL_ScaleModeBest;
}

}  // namespace

std::unique_ptr<GpuTarget> GpuTarget::Open(SDL_Window& window) {
  SdlHandle<SDL_Renderer> renderer(
      SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // Setting the blend mode is also the test for it, and quads without a texture are drawn with it.
  if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedOver()) != 0) return nullptr;
  return std::unique_ptr<GpuTarget>(new GpuTarget(std::move(renderer)));
}

Vec2 GpuTarget::Size() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return Vec2(width, height);
}

void GpuTarget::Show(const DrawList& list, Vec2 corner, bool force) {
  std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
  // `corner` is not compared, so a new corner alone redraws only with `force`. The kept list also
  // holds its bitmaps, and thereby their textures, until another is shown.
  if (!force && list == shown_) return;
  const SDL_Color background = ToSdl(kBackground);
  SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, background.a);
  SDL_RenderClear(renderer_.get());
  for (const Quad& quad : list) Draw(quad, corner);
  SDL_RenderPresent(renderer_.get());
  shown_ = list;
}

SDL_Texture* GpuTarget::TextureOf(const std::shared_ptr<const Bitmap>& bitmap) {
  // If no texture can be made, the entry stays empty: Draw skips the quad, and the next drawing
  // tries again.
  SdlHandle<SDL_Texture>& texture = textures_[bitmap];
  if (!texture) {
    texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    bitmap->width, bitmap->height));
    SDL_UpdateTexture(texture.get(), nullptr, bitmap->pixels.data(), bitmap->width * 4);
    SDL_SetTextureBlendMode(texture.get(), PremultipliedOver());
    SDL_SetTextureScaleMode(texture.get(), ScaleModeOf(GraphicsQuality::Current()));
  }
  return texture.get();
}

void GpuTarget::Draw(const Quad& quad, Vec2 corner) {
  SDL_Texture* texture = quad.bitmap ? TextureOf(quad.bitmap) : nullptr;
  if (quad.bitmap && !texture) return;
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; i++) {
    // Corners run top left, top right, bottom left, bottom right in the unit square, so the
    // triangles share the edge from 1 to 2.
    const Vec2 unit(i % 2, i / 2);
    const Vec2 at = quad.place * unit + corner;
    const Vec2 in = texture ? (quad.source.min + quad.source.Size() * unit) / quad.bitmap->Size() : unit;
    vertices[i] = {{at.x, at.y}, ToSdl(quad.tint), {in.x, in.y}};
  }
  constexpr int kTriangles[] = {0, 1, 2, 2, 1, 3};
  // The parallelogram may reach beyond the pixels left after clipping, so each quad sets its own
  // clip.
  const SDL_Rect clip = ToSdl(Box{quad.pixels.min + corner, quad.pixels.max + corner});
  SDL_RenderSetClipRect(renderer_.get(), &clip);
  SDL_RenderGeometry(renderer_.get(), texture, vertices, 4, kTriangles, 6);
}

}  // namespace Engine
