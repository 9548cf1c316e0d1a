// Asks every shown Drawable, back to front, what it looks like. A target then turns the list into pixels.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/graphics/render/quad.h"
#include "engine/graphics/render/raster_cache.h"

namespace Engine {

class Renderer {
 public:
  explicit Renderer(Pace pace) : rasters_(pace) {}

  // What the camera sees on the screen, without what an opaque full-screen picture covers. It is valid until
  // the next call. The first call after scenes or the screen have changed also rasterises their hidden
  // pictures, and releases what they no longer use; other calls rasterise those of drawables that are new.
  // Those pictures are made side by side.
  const DrawList& Record();
  // Waits for the rasters that are being made, so that the next Record shows every picture at its best.
  void Settle() { rasters_.Settle(); }
  // The same for a window, whose every change passes through the runtime: while nothing that is drawn can
  // have changed since the last call (see Changes), nor the screen, the camera or a raster that stood in, it
  // gives the last list again without asking a Drawable.
  const DrawList& RecordWhenChanged();
  // Whether the last RecordWhenChanged gave the list before it again.
  bool WasStill() const { return still_; }
  // Of the pixels of the rasters that it keeps for the frames to come.
  std::size_t RasterBytes() const { return rasters_.Bytes(); }

 private:
  bool StageChanged();

  RasterCache rasters_;
  DrawList list_;
  std::vector<EntityId> scenes_;
  Vec2 size_{0};
  std::optional<Box> view_;
  bool still_ = false;
};

}  // namespace Engine
