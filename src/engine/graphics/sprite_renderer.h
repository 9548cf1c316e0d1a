// Shows a picture in the world, with its pivot on the object. In content:
//
//   {sprite: furniture/stool, size: 1.4, paint: {seat: 6C5CE7}, color: FFFFFF80}
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/picture.h"

namespace Engine {

class Material;

class SpriteRenderer : public Drawable {
 public:
  static void Describe(Schema<SpriteRenderer>& schema);

  const Picture& GetPicture() const { return picture_; }
  // The sprite's `size` and `paint` hold for the new picture too.
  void SetPicture(const Picture& picture) { picture_ = picture.Painted(paint_); }
  void SetColor(Color newColor) { color = newColor; }
  void SetAlpha(float alpha) { color.a = alpha; }

  std::optional<Box> Extent() const override;
  void Draw(Painter& painter) override;
  void Preload(Painter& painter) override;
  void OnLoaded() override;

  // Multiplies the picture.
  Color color;

 private:
  // From the picture's units to the object's.
  Affine Fit(const Picture& picture) const;
  void DrawShadow(Painter& painter);

  Picture picture_;
  Paints paint_;
  // At most one of the two is set. With neither, a picture has the size at which it was drawn.
  std::optional<float> longerSide_;
  std::optional<Vec2> size_;
  // What event lists will change the picture to.
  std::vector<Picture> later_;
  // Lies under the picture while the object rests: not while it moves, nor at another scale than its first.
  Picture shadow_;
  Vec2 lastPosition_{0}, restingScale_{1};
  Ref<Material> material_;
  // How many times as fast as the material says it scrolls: less for what is far away.
  float scrollRate_ = 1;
};

}  // namespace Engine
