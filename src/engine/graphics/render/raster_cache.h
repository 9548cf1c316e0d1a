// Pictures as pixels, made at the size at which they are drawn. While a picture grows, shrinks or pulses, a
// raster of about the right size stands in; the right one is made once it has come to rest.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/picture.h"

namespace Engine {

struct Raster {
  // The picture's Bounds() with a clear rim of one pixel, which gives turned pictures smooth edges.
  std::shared_ptr<const Bitmap> bitmap;
  // The target's pixels for one unit of the picture that it was made for.
  Vec2 scale{0};
  // Large pictures are made pixel for pixel, so that they can be copied. Small ones are made finer than the
  // target, so that they stay sharp when turned or between pixels.
  bool large = false;
  bool opaque = false;

  bool MadeFor(Vec2 wanted) const;
};

// Only frames that follow one another in time get stand-ins.
enum class Pace { Live, Stills };

class RasterCache {
 public:
  explicit RasterCache(Pace pace) : pace_(pace) {}

  // Live, a raster that is not the right one is made on a worker, and one of another size stands in; the
  // first of a picture is made at once.
  Raster Get(const Picture& picture, Vec2 scale, bool large);
  // Orders the raster that Get will give once the picture is at rest at that scale, with no stand-in.
  void Prepare(const Picture& picture, Vec2 scale, bool large);
  // Makes what was ordered, on all the workers, and keeps it through the next EndFrame.
  void FinishPreparing();
  // Waits for the rasters being made on workers, so that the next Get gives them.
  void Settle();

  // Releases the rasters of pictures that are gone, and sizes that have fallen out of use.
  void EndFrame();
  // Releases the pictures that were prepared before but not since the last call, and hands their memory back,
  // so that a FinishPreparing after it does not hold the rasters of a stage that has gone and of the one that
  // comes at once. The next EndFrame also releases every raster that is not asked for before it.
  void ReleaseUnused();

  // Of the pixels that it holds.
  std::size_t Bytes() const;
  // A stand-in was given in the frame that ended last, so a later frame may look otherwise at rest.
  bool StoodIn() const { return stoodIn_; }

 private:
  struct Sized {
    Raster raster;
    int lastUsed;
  };
  // A size that a stand-in served, and for how many frames on end.
  struct Wish {
    Vec2 scale;
    int since, last;
  };
  struct Recipe;
  struct Baking;
  struct Entry {
    std::vector<Sized> sizes;
    std::vector<Wish> wishes;
    // At most one raster at a time is made on a worker.
    std::shared_ptr<Baking> baking;
    // The last one made on a worker failed.
    bool failed = false;
    // The frame in which it was last prepared, if ever.
    int prepared = -1;
  };
  struct Order {
    std::weak_ptr<const void> look;
    // Shared, as it holds the whole document.
    std::shared_ptr<const Recipe> recipe;
  };

  static bool Fits(const Raster& raster, Vec2 scale);
  static std::vector<Sized>::iterator Nearest(Entry& entry, Vec2 scale);
  bool AtRest(Entry& entry, Vec2 scale) const;
  void Bake(Entry& entry, const Picture& picture, Vec2 scale, bool large);
  // Takes in the raster made on a worker, if it is done.
  void Collect(Entry& entry);

  std::map<std::weak_ptr<const void>, Entry, std::owner_less<>> entries_;
  std::vector<Order> orders_;
  int frame_ = 0;
  Pace pace_;
  bool releaseUnused_ = false;
  bool standingIn_ = false, stoodIn_ = false;
};

}  // namespace Engine
