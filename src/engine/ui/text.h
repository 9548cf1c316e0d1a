// Shows a text in its rectangle, as written: wrapped, and shrunk where it would not fit.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raster_scale.h"

namespace Engine {

class Text : public Graphic {
 public:
  Text();
  static void Describe(Schema<Text>& schema);

  // How the present text suits the rectangle and the fonts.
  TextFit Fit();

  std::string text;
  TextStyle style;
  Vec2 padding{0};

 private:
  // All that a layout depends on.
  struct Request {
    std::string text, language;
    TextStyle style;
    Box box;
    friend bool operator==(const Request&, const Request&) = default;
  };

  void OnLateFrame() override { Grow(); }
  void OnDisable() override { bitmap_.reset(); }
  void DrawInto(const Box& area, const Affine& toWorld, Color tint, Painter& painter) override;
  const TextLayout& Layout();
  void Grow();

  // The height up to which its rectangle grows, a line at a time, rather than let the text shrink much.
  float growsTo_ = 0;
  float ownHeight_ = 0;
  std::string grownFor_;

  Request request_;
  TextLayout layout_;
  RasterScale scale_;
  std::shared_ptr<const Bitmap> bitmap_;  // of `layout_`, in white
  Box bitmapBounds_;
  float bitmapScale_ = 0;
};

}  // namespace Engine
