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

  Raster Get(const Picture& picture, Vec2 scale, bool large);
  // Asks for the raster that Get will give once the picture is at rest at that scale, with no stand-in.
  // ReleaseUnused makes it, and it is kept through the next EndFrame.
  void Prepare(const Picture& picture, Vec2 scale, bool large);

  // Releases the rasters of pictures that are gone, and sizes that have fallen out of use.
  void EndFrame();
  // Releases the pictures that were prepared before but not since the last call, then makes what was
  // prepared, so that the rasters of a stage that has gone and of the one that comes are not all held at
  // once. The next EndFrame also releases every raster that is not asked for before it.
  void ReleaseUnused();

  // Of the pixels that it holds.
  std::size_t Bytes() const;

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
  struct Entry {
    std::vector<Sized> sizes;
    std::vector<Wish> wishes;
    // The frame in which it was last prepared, if ever.
    int prepared = -1;
  };
  struct Request {
    Picture picture;
    Vec2 scale;
    bool large;
  };

  Raster Find(const Picture& picture, Vec2 scale, bool large, bool mayStandIn);
  bool AtRest(Entry& entry, Vec2 scale) const;

  std::map<std::weak_ptr<const void>, Entry, std::owner_less<>> entries_;
  std::vector<Request> prepared_;
  int frame_ = 0;
  Pace pace_;
  bool releaseUnused_ = false;
};

}  // namespace Engine
