#include "engine/graphics/render/raster_cache.h"

#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/workers.h"
#include "engine/graphics/render/sdl_handle.h"
#include "engine/platform/heap.h"

namespace Engine {
namespace {

constexpr float kFineness = 1.4f;
constexpr float kLongestSide = 4094;
constexpr int kFramesToRest = 8;
constexpr int kFramesToKeepOtherSizes = 600;
// How far a small raster may be from the size it was made for, and how far a stand-in may be enlarged.
constexpr float kSlackOfSmall = 1.2f, kSlackInMotion = 1.9f;
// Vector art is made in strips of about this many pixels, which are worth a thread each.
constexpr int kPixelsOfStrip = 1 << 17, kLeastRowsOfStrip = 32;

float Mismatch(Vec2 a, Vec2 b) { return std::max({a.x / b.x, b.x / a.x, a.y / b.y, b.y / a.y}); }

bool Same(Vec2 a, Vec2 b) { return Mismatch(a, b) < 1.0001f; }

// Shapes that meet inside a pixel leave it a little clear. Where that is all the clearness there is, the
// picture was meant to be solid, and the seams are closed. These are the pixels of such seams, or -1 where
// some pixel is mostly clear.
int Seams(const SDL_Surface& image) {
  int seams = 0;
  for (int y = 0; y < image.h; y++) {
    const auto* row = static_cast<const std::uint8_t*>(image.pixels) + y * image.pitch;
    for (int x = 0; x < image.w; x++) {
      if (row[4 * x + 3] < 128) return -1;
      seams += row[4 * x + 3] < 250;
    }
  }
  return seams;
}

std::shared_ptr<Bitmap> Resampled(const Bitmap& source, int width, int height) {
  auto bitmap = std::make_shared<Bitmap>(width + 2, height + 2);
  const SDL_Rect inner{1, 1, width, height};
  SDL_SoftStretchLinear(ViewAsSurface(source, SDL_PIXELFORMAT_ARGB8888).get(), nullptr,
                        ViewAsSurface(*bitmap, SDL_PIXELFORMAT_ARGB8888).get(), &inner);
  return bitmap;
}

int WholeSide(float side) { return static_cast<int>(std::clamp(std::ceil(side - 0.01f), 1.f, kLongestSide)); }

}  // namespace

// What a raster is made from. It is taken where pictures may be looked up, on the main thread, and made into
// pixels on any. Large vector art may be made in strips, which can be made side by side; each strip reads the
// whole document, so a raster made by one thread is made whole.
struct RasterCache::Recipe {
  // What has been made of it so far.
  struct Making {
    std::vector<SdlHandle<SDL_Surface>> strips;
    // Of each strip, as Seams() gives them.
    std::vector<int> seams;
    std::shared_ptr<Bitmap> bitmap;
    bool solid = false;
  };

  enum class Split { Whole, Strips };

  Recipe(const Picture& picture, Vec2 scale, bool large, Split split)
      : name(picture.Name()), scale(scale), large(large) {
    const Vec2 size = picture.Bounds().Size() * scale * (large ? 1 : kFineness);
    width = WholeSide(size.x), height = WholeSide(size.y);
    if (const Bitmap* bitmap = picture.Pixels()) {
      pixels = std::shared_ptr<const Bitmap>(picture.look_, bitmap);
    } else {
      rowsOfStrip = split == Split::Strips ? std::max(kLeastRowsOfStrip, kPixelsOfStrip / width) : height;
      strips = picture.ToSvg(width, height, rowsOfStrip);
    }
  }

  int Pieces() const { return pixels ? 1 : static_cast<int>(strips.size()); }

  Making Start() const {
    Making making;
    making.strips.resize(strips.size());
    making.seams.resize(strips.size());
    return making;
  }

  // May run beside the other pieces of the same making. Throws if the art cannot be drawn.
  void Draw(int piece, Making& making) const {
    if (pixels) {
      making.bitmap = Resampled(*pixels, width, height);
      return;
    }
    const std::string& svg = strips[piece];
    const SdlHandle<SDL_RWops> stream(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    // The bytes of a pixel are red, green, blue and a straight alpha.
    making.strips[piece].reset(IMG_LoadSizedSVG_RW(stream.get(), 0, 0));
    if (!making.strips[piece])
      throw std::runtime_error(fmt::format("cannot draw '{}': {}", name, SDL_GetError()));
    making.seams[piece] = Seams(*making.strips[piece]);
  }

  // Once every piece is drawn: puts the strips together into the bitmap, and lets them go.
  void Assemble(Making& making) const {
    if (pixels) return;
    const bool clear = std::ranges::any_of(making.seams, [](int seams) { return seams < 0; });
    making.solid = !clear && std::reduce(making.seams.begin(), making.seams.end()) <= width * height / 16;
    making.bitmap = std::make_shared<Bitmap>(width + 2, height + 2);
    for (std::size_t piece = 0; piece < making.strips.size(); piece++) {
      const SDL_Surface& image = *making.strips[piece];
      for (int y = 0; y < image.h; y++) {
        const auto* from = static_cast<const std::uint8_t*>(image.pixels) + y * image.pitch;
        Pixel* to = making.bitmap->Row(static_cast<int>(piece) * rowsOfStrip + y + 1) + 1;
        for (int x = 0; x < image.w; x++, from += 4) {
          const Pixel rgb = from[0] << 16 | from[1] << 8 | from[2];
          to[x] = making.solid ? rgb | 0xFF000000 : Premultiplied(rgb | Pixel{from[3]} << 24);
        }
      }
      making.strips[piece].reset();
    }
  }

  Raster Finish(Making& making) const { return {std::move(making.bitmap), scale, large, making.solid}; }

  // All on the calling thread.
  Raster Make() const {
    Making making = Start();
    for (int piece = 0; piece < Pieces(); piece++) Draw(piece, making);
    Assemble(making);
    return Finish(making);
  }

  std::string name;
  Vec2 scale;
  bool large;
  int width, height;
  // One of the two.
  std::vector<std::string> strips;
  std::shared_ptr<const Bitmap> pixels;
  int rowsOfStrip = 0;
};

// A raster being made on a worker.
struct RasterCache::Baking {
  std::atomic<bool> done{false};
  // Once done; empty if it failed, and then it is made again where it is needed, which reports the failure.
  std::optional<Raster> raster;
};

bool Raster::MadeFor(Vec2 wanted) const { return Same(scale, wanted); }

Raster RasterCache::Get(const Picture& picture, Vec2 scale, bool large) {
  Entry& entry = entries_[picture.look_];
  Collect(entry);
  const auto best = Nearest(entry, scale);
  if (best != entry.sizes.end() && !entry.failed) {
    const Raster& raster = best->raster;
    const bool fineEnough =
        scale.x <= raster.scale.x * kSlackInMotion && scale.y <= raster.scale.y * kSlackInMotion;
    // In motion, a raster that is fine enough serves. Otherwise the right one is made on a worker, and the
    // nearest stands in until it is done.
    const bool fits = Fits(raster, scale);
    if (fits || pace_ == Pace::Live) {
      if (!fits && (!fineEnough || AtRest(entry, scale))) Bake(entry, picture, scale, large);
      standingIn_ |= !fits;
      best->lastUsed = frame_;
      return raster;
    }
  }
  entry.failed = false;
  entry.sizes.push_back({Recipe(picture, scale, large, Recipe::Split::Whole).Make(), frame_});
  return entry.sizes.back().raster;
}

void RasterCache::Prepare(const Picture& picture, Vec2 scale, bool large) {
  Entry& entry = entries_[picture.look_];
  entry.prepared = frame_;
  const auto best = Nearest(entry, scale);
  if (best != entry.sizes.end() && Fits(best->raster, scale)) {
    best->lastUsed = frame_;
    return;
  }
  const bool ordered = std::ranges::any_of(orders_, [&](const Order& order) {
    return !order.look.owner_before(picture.look_) && !picture.look_.owner_before(order.look) &&
           Same(order.recipe->scale, scale);
  });
  if (!ordered)
    orders_.push_back(
        {picture.look_, std::make_shared<const Recipe>(picture, scale, large, Recipe::Split::Strips)});
}

void RasterCache::ReleaseUnused() {
  std::erase_if(entries_, [&](const auto& keyed) {
    const Entry& entry = keyed.second;
    return entry.prepared >= 0 && entry.prepared != frame_;
  });
  ReturnFreeHeap();
  releaseUnused_ = true;
}

void RasterCache::FinishPreparing() {
  // Largest first: making a raster briefly takes twice its size, which is least while few others are held,
  // and the long ones are then not left to the end.
  std::ranges::stable_sort(orders_, std::ranges::greater(),
                           [](const Order& order) { return order.recipe->width * order.recipe->height; });
  // Every piece of every order, side by side.
  std::vector<std::pair<std::size_t, int>> pieces;
  std::vector<Recipe::Making> making;
  std::vector<std::atomic<bool>> failed(orders_.size());
  std::vector<std::atomic<int>> left(orders_.size());
  for (std::size_t order = 0; order < orders_.size(); order++) {
    const Recipe& recipe = *orders_[order].recipe;
    making.push_back(recipe.Start());
    left[order] = recipe.Pieces();
    for (int piece = 0; piece < recipe.Pieces(); piece++) pieces.emplace_back(order, piece);
  }
  // Whoever draws the last piece of a raster puts it together, so that the strips of only a few are held at
  // once.
  Workers::Shared().ForEach(static_cast<int>(pieces.size()), [&](int index) {
    const auto [order, piece] = pieces[index];
    const Recipe& recipe = *orders_[order].recipe;
    Recipe::Making& made = making[order];
    try {
      if (!failed[order]) recipe.Draw(piece, made);
    } catch (const std::runtime_error&) {
      // It is made again when it is drawn, which reports why it cannot be.
      failed[order] = true;
    }
    if (--left[order] > 0) return;
    if (failed[order]) return made.strips.clear();
    recipe.Assemble(made);
  });

  for (std::size_t order = 0; order < orders_.size(); order++) {
    if (failed[order] || orders_[order].look.expired()) continue;
    entries_[orders_[order].look].sizes.push_back({orders_[order].recipe->Finish(making[order]), frame_});
  }
  orders_.clear();
}

void RasterCache::Settle() {
  for (auto& [look, entry] : entries_) {
    if (entry.baking) entry.baking->done.wait(false);
    Collect(entry);
  }
}

bool RasterCache::Fits(const Raster& raster, Vec2 scale) {
  return raster.MadeFor(scale) || (!raster.large && Mismatch(raster.scale, scale) < kSlackOfSmall);
}

std::vector<RasterCache::Sized>::iterator RasterCache::Nearest(Entry& entry, Vec2 scale) {
  return std::ranges::min_element(entry.sizes, std::ranges::less(),
                                  [&](const Sized& sized) { return Mismatch(sized.raster.scale, scale); });
}

void RasterCache::Bake(Entry& entry, const Picture& picture, Vec2 scale, bool large) {
  if (entry.baking) return;
  entry.baking = std::make_shared<Baking>();
  Workers::Shared().Post(
      [baking = entry.baking, recipe = Recipe(picture, scale, large, Recipe::Split::Whole)] {
        try {
          baking->raster = recipe.Make();
        } catch (const std::runtime_error&) {
          // Made again on the main thread, which reports it.
        }
        baking->done = true;
        baking->done.notify_all();
      });
}

void RasterCache::Collect(Entry& entry) {
  if (!entry.baking || !entry.baking->done) return;
  if (entry.baking->raster) {
    entry.sizes.push_back({std::move(*entry.baking->raster), frame_});
  } else {
    entry.failed = true;
  }
  entry.baking.reset();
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
  stoodIn_ = std::exchange(standingIn_, false);
  frame_++;
}

}  // namespace Engine
