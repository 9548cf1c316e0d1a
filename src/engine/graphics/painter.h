// What a Drawable draws with. Every call takes local coordinates (y up) and the transform from them to the
// world; later calls cover earlier ones. Calls are only recorded, and what is out of sight costs nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/picture.h"

namespace Engine {

class RasterCache;
struct Quad;
struct Raster;

// What the groups above an object do to everything that it draws.
struct DrawState {
  float alpha = 1;
  // In the world.
  Box clip{Vec2(-1e6f), Vec2(1e6f)};

  void ClipTo(const Box& box) { clip = clip.Intersection(box); }
};

class Painter {
 public:
  // Adds to `quads` what shows of the world's box `view` on a target of `size` pixels.
  Painter(std::vector<Quad>& quads, RasterCache& rasters, const Box& view, Vec2 size);

  // The picture's pivot is at the local origin. An empty picture draws nothing.
  void Draw(const Picture& picture, const Affine& toWorld, Color tint = {});
  // Only what lies in `part` of the picture's Bounds(): a bar that fills.
  void DrawPart(const Picture& picture, const Box& part, const Affine& toWorld, Color tint = {});
  // Covers `box`, keeping a rim of `border` (picture units: x at the sides, y at top and bottom) unstretched.
  // The rim shrinks where the box is too small for it.
  void DrawSliced(const Picture& picture, Vec2 border, const Box& box, const Affine& toWorld,
                  Color tint = {});
  // Stretches the bitmap over `box`. Upright and at its own size, it is put on whole pixels and stays crisp.
  void Draw(const std::shared_ptr<const Bitmap>& bitmap, const Box& box, const Affine& toWorld,
            Color tint = {});
  void Fill(const Box& box, const Affine& toWorld, Color color);

  // Rasterises the picture now so that drawing it later makes no frame late.
  void Preload(const Picture& picture, const Affine& toWorld);
  // The same for DrawSliced.
  void PreloadSliced(const Picture& picture, Vec2 border, const Box& box, const Affine& toWorld);

  // Of the target, for one world unit.
  float PixelsPerUnit() const { return toPixels_.x.x; }
  // Whether any of `box` would be seen: ask before making a bitmap for it.
  bool Shows(const Box& box, const Affine& toWorld) const;

  // Set for each object from its groups. A Drawable may narrow it further for its own calls.
  DrawState state;

 private:
  Box ClipInPixels() const;
  bool IsLarge(const Picture& picture, Vec2 scale) const;
  Raster RasterOf(const Picture& picture, const Affine& toTarget);
  // `source` and `sourceRim` are in the pixels of the raster's bitmap.
  void AddSliced(const Raster& raster, Vec2 sourceRim, Vec2 rim, const Box& box, const Affine& toTarget,
                 Color tint);
  void Add(const Raster& raster, const Box& source, const Box& box, const Affine& toTarget, Color tint);

  // ClipInPixels() for the clip of the last call: the state changes once an object, and is asked many times.
  mutable Box clipOfPixels_{Vec2(0), Vec2(0)};
  mutable Box pixelsOfClip_;
  mutable bool clipKnown_ = false;

  std::vector<Quad>& quads_;
  RasterCache& rasters_;
  Vec2 size_;
  Affine toPixels_;
};

// Takes `from` onto `to`: how a picture's Bounds() are fitted to a rectangle.
Affine Stretch(const Box& from, const Box& to);

}  // namespace Engine
