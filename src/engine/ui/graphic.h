// The base of what is drawn into an interface rectangle: images and texts.
#pragma once

#include "engine/graphics/drawable.h"

namespace Engine {

class Graphic : public Drawable {
 public:
  static void Describe(Schema<Graphic>& schema);

  void Draw(Painter& painter) final;
  void Preload(Painter& painter) final;
  std::optional<Box> Extent() const override;

  // Whether a press on it ends here, and counts as being over the interface.
  virtual bool CatchesPointer() const { return false; }

  Color color;
  // When false it shows outside the masks above it too.
  bool maskable = true;

 protected:
  // `toWorld` and `tint` carry the look of a button that is pressed or switched off; `color` is not in them.
  virtual void DrawInto(const Box& area, const Affine& toWorld, Color tint, Painter& painter) = 0;
  virtual void PreloadInto(const Box& /*area*/, const Affine& /*toWorld*/, Painter& /*painter*/) {}
};

}  // namespace Engine
