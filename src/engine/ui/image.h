// Shows a picture in its rectangle, tinted by `color`. Without a picture it is a box of that colour, which
// may have round corners and a darker lip: enough for panels, bars and buttons.
#pragma once

#include <memory>

#include "engine/graphics/picture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raster_scale.h"
#include "engine/ui/rounded_box.h"

namespace Engine {

class Image : public Graphic {
 public:
  enum class Side { Left, Right, Bottom, Top };

  static void Describe(Schema<Image>& schema);

  bool CatchesPointer() const override;
  void OnLoaded() override;

  Picture picture;
  bool keepAspect = true;
  Vec2 slice{0};  // the rim of the picture that is not stretched, in its own pixels

  float radius = 0;
  float lip = 0;
  std::optional<Color> lipColor;  // the shade of `color` unless given

  float fill = 1;  // the share that shows; beyond 1 it is simply full
  Side fillFrom = Side::Left;

  // Unless given: true on a screen canvas, false in the world, where it must not cover the level's colliders.
  std::optional<bool> catchesPointer;

 private:
  void OnDisable() override { bitmap_.reset(); }
  void DrawInto(const Box& area, const Affine& toWorld, Color tint, Painter& painter) override;
  void PreloadInto(const Box& area, const Affine& toWorld, Painter& painter) override;
  void DrawPicture(const Box& area, const Affine& toWorld, Color tint, Painter& painter) const;
  // Takes the picture's Bounds() to where it shows in `area`.
  Affine Fitted(const Box& area) const;
  void DrawBox(const Box& area, const Affine& toWorld, Color tint, Painter& painter);
  Box Filled(Box whole) const;

  Paints paints_;
  RasterScale scale_;
  RoundedBox box_;  // what `bitmap_` shows
  std::shared_ptr<const Bitmap> bitmap_;
};

// Shows pixels that come from outside the game's content, stretched over its rectangle.
class RawImage : public Graphic {
 public:
  bool CatchesPointer() const override { return true; }

  std::shared_ptr<const Bitmap> bitmap;

 private:
  void DrawInto(const Box& area, const Affine& toWorld, Color tint, Painter& painter) override;
};

}  // namespace Engine
