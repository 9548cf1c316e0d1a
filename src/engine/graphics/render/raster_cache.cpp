#include "engine/graphics/render/raster_cache.h"

#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/graphics/render/sdl_handle.h"
#include "engine/platform/heap.h"

namespace Engine {
namespace {

constexpr float kFineness = 1.6f;
constexpr float kLongestSide = 4094;
constexpr int kFramesToRest = 8;
constexpr int kFramesToKeepOtherSizes = 600;
// How far a small raster may be from the size it was made for, and how far a stand-in may be enlarged.
constexpr float kSlackOfSmall = 1.2f, kSlackInMotion = 1.9f;

float Mismatch(Vec2 a, Vec2 b) { return std::max({a.x / b.x, b.x / a.x, a.y / b.y, b.y / a.y}); }

bool Same(Vec2 a, Vec2 b) { return Mismatch(a, b) < 1.0001f; }

// Shapes that meet inside a pixel leave it a little clear. Where that is all the clearness there is, the
// picture was meant to be solid, and the seams are closed.
bool IsSolid(const SDL_Surface& image) {
  int seams = 0;
  for (int y = 0; y < image.h; y++) {
    const auto* row = static_cast<const std::uint8_t*>(image.pixels) + y * image.pitch;
    for (int x = 0; x < image.w; x++) {
      if (row[4 * x + 3] < 128) return false;
      seams += row[4 * x + 3] < 250;
    }
  }
  return seams <= image.w * image.h / 16;
}

std::shared_ptr<Bitmap> Resampled(const Bitmap& source, int width, int height) {
  auto bitmap = std::make_shared<Bitmap>(width + 2, height + 2);
  const SDL_Rect inner{1, 1, width, height};
  SDL_SoftStretchLinear(ViewAsSurface(source, SDL_PIXELFORMAT_ARGB8888).get(), nullptr,
                        ViewAsSurface(*bitmap, SDL_PIXELFORMAT_ARGB8888).get(), &inner);
  return bitmap;
}

Raster Rasterise(const Picture& picture, Vec2 scale, bool large) {
  const Vec2 size = picture.Bounds().Size() * scale * (large ? 1 : kFineness);
  const auto whole = [](float side) {
    return static_cast<int>(std::clamp(std::ceil(side - 0.01f), 1.f, kLongestSide));
  };
  if (const Bitmap* pixels = picture.Pixels()) {
    return {Resampled(*pixels, whole(size.x), whole(size.y)), scale, large, false};
  }
  const std::string svg = picture.ToSvg(whole(size.x), whole(size.y));
  const SdlHandle<SDL_RWops> stream(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  // The bytes of a pixel are red, green, blue and a straight alpha.
  const SdlHandle<SDL_Surface> image(IMG_LoadSizedSVG_RW(stream.get(), 0, 0));
  if (!image) throw std::runtime_error(fmt::format("cannot draw '{}': {}", picture.Name(), SDL_GetError()));

  const bool solid = IsSolid(*image);
  auto bitmap = std::make_shared<Bitmap>(image->w + 2, image->h + 2);
  for (int y = 0; y < image->h; y++) {
    const auto* from = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
    Pixel* to = bitmap->Row(y + 1) + 1;
    for (int x = 0; x < image->w; x++, from += 4) {
      const Pixel rgb = from[0] << 16 | from[1] << 8 | from[2];
      to[x] = solid ? rgb | 0xFF000000 : Premultiplied(rgb | Pixel{from[3]} << 24);
    }
  }
  return {std::move(bitmap), scale, large, solid};
}

}  // namespace

bool Raster::MadeFor(Vec2 wanted) const { return Same(scale, wanted); }

Raster RasterCache::Get(const Picture& picture, Vec2 scale, bool large) {
  return Find(picture, scale, large, pace_ == Pace::Live);
}

void RasterCache::Prepare(const Picture& picture, Vec2 scale, bool large) {
  entries_[picture.look_].prepared = frame_;
  prepared_.push_back({picture, scale, large});
}

void RasterCache::ReleaseUnused() {
  std::erase_if(entries_, [&](const auto& keyed) {
    const Entry& entry = keyed.second;
    return entry.prepared >= 0 && entry.prepared != frame_;
  });
  ReturnFreeHeap();
  // Largest first: making a raster briefly takes twice its size, which is least while few others are held.
  std::vector<Request> requests = std::exchange(prepared_, {});
  std::ranges::stable_sort(requests, std::ranges::greater(), [](const Request& request) {
    const Vec2 pixels = request.picture.Bounds().Size() * request.scale * (request.large ? 1 : kFineness);
    return pixels.x * pixels.y;
  });
  for (const Request& request : requests) Find(request.picture, request.scale, request.large, false);
  releaseUnused_ = true;
}

Raster RasterCache::Find(const Picture& picture, Vec2 scale, bool large, bool mayStandIn) {
  Entry& entry = entries_[picture.look_];
  const auto mismatch = [&](const Sized& sized) { return Mismatch(sized.raster.scale, scale); };
  const auto best =
      std::min_element(entry.sizes.begin(), entry.sizes.end(),
                       [&](const Sized& a, const Sized& b) { return mismatch(a) < mismatch(b); });
  if (best != entry.sizes.end()) {
    const Raster& raster = best->raster;
    const bool fits = raster.MadeFor(scale) || (!raster.large && mismatch(*best) < kSlackOfSmall);
    const bool fineEnough =
        scale.x <= raster.scale.x * kSlackInMotion && scale.y <= raster.scale.y * kSlackInMotion;
    if (fits || (mayStandIn && fineEnough && !AtRest(entry, scale))) {
      best->lastUsed = frame_;
      return raster;
    }
  }
  entry.sizes.push_back({Rasterise(picture, scale, large), frame_});
  return entry.sizes.back().raster;
}

bool RasterCache::AtRest(Entry& entry, Vec2 scale) const {
  for (Wish& wish : entry.wishes) {
    if (!Same(wish.scale, scale)) continue;
    wish.last = frame_;
    return frame_ - wish.since >= kFramesToRest;
  }
  entry.wishes.push_back({scale, frame_, frame_});
  return false;
}

std::size_t RasterCache::Bytes() const {
  std::size_t bytes = 0;
  for (const auto& [look, entry] : entries_) {
    for (const Sized& sized : entry.sizes) bytes += sized.raster.bitmap->pixels.size() * sizeof(Pixel);
  }
  return bytes;
}

void RasterCache::EndFrame() {
  for (auto at = entries_.begin(); at != entries_.end();) {
    Entry& entry = at->second;
    std::erase_if(entry.wishes, [&](const Wish& wish) { return wish.last != frame_; });
    int newest = 0;
    for (const Sized& sized : entry.sizes) newest = std::max(newest, sized.lastUsed);
    const int oldestKept = releaseUnused_ ? frame_ : newest - kFramesToKeepOtherSizes;
    std::erase_if(entry.sizes, [&](const Sized& sized) { return sized.lastUsed < oldestKept; });
    at = at->first.expired() || entry.sizes.empty() ? entries_.erase(at) : std::next(at);
  }
  releaseUnused_ = false;
  frame_++;
}

}  // namespace Engine
