/*
 * Lays out, rasterises and draws text, keeping the result of each step until its input changes.
 * Layout compares everything the layout depends on with the last request and drops the bitmap when
 * something differs; DrawInto then rasterises again if the bitmap is gone or the scale has
 * changed. Grow may first enlarge the rectangle that Layout reads.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/graphics/painter.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace Engine {

constexpr Color kInk{0x3B / 255.f, 0x2B / 255.f, 0x4A / 255.f};

static EnumNames<FontWeight> NamesOf(FontWeight) {
  return {{"bold", FontWeight::Bold}, {"extra-bold", FontWeight::ExtraBold}};
}

Text::Text() {
  color = kInk;
  NotesOwnChanges();
}

void Text::Describe(Schema<Text>& schema) {
  // These fields live inside `style`, so they are reached through a pointer to a TextStyle member,
  // which each reader keeps by copy.
  const auto styleField = [&schema](const char* name, auto member) {
    schema.Custom(name, [member](Text& self, const Value& value, Reader& reader) {
      Read(value, self.style.*member, reader);
    });
  };
  schema.Base<Graphic>();
  schema.Field("text", &Text::text);
  schema.Field("padding", &Text::padding);
  schema.Field("growsTo", &Text::growsTo_);
  styleField("size", &TextStyle::size);
  styleField("smallest", &TextStyle::smallest);
  styleField("weight", &TextStyle::weight);
  styleField("wrap", &TextStyle::wrap);
  schema.Custom("align", [](Text& self, const Value& value, Reader&) {
    // Uses the anchor names as alignments: "top-left" becomes (0, 1) and "centre" (0.5, 0.5).
    self.style.align = ReadAnchors(value).Centre();
  });
  schema.Action(
      "SetText", +[](Text& self, const std::string& text) { self.text = text; });
}

TextFit Text::Fit() {
  // Must come first, since it may change the size that the layout has to fit.
  Grow();
  return Layout().fit;
}

void Text::Grow() {
  constexpr float kBearableScale = 0.85f;
  if (growsTo_ == 0 || text == grownFor_) return;
  grownFor_ = text;
  Rect& rect = GetObject().Get<Rect>();
  // The first height is remembered, so each new text starts from it again and a shorter one can
  // shrink the box.
  if (ownHeight_ == 0) ownHeight_ = rect.SizeDelta().y;
  // Adds one text size at a time until the text need not shrink below the bearable scale, or
  // `growsTo_` is reached. From 40, with size 30 and a limit of 90, it tries 40, 70 and 90.
  for (float height = ownHeight_;; height += style.size) {
    rect.SetSizeDelta({rect.SizeDelta().x, std::min(height, growsTo_)});
    if (height >= growsTo_ || Layout().fit.scale >= kBearableScale) return;
  }
}

const TextLayout& Text::Layout() {
  Box area = Rect::AreaOf(GetObject());
  // Leaves out the lip of an Image on the same object, so the text is placed on the face alone.
  if (const Image* box = GetObject().Find<Image>()) area.min.y += box->lip;
  // The language is part of the request, so switching it renews the layout even when the text
  // stays the same.
  Request request{text, TextLanguage(), style, {area.min + padding, area.max - padding}};
  if (request != request_) {
    layout_ = LayOutText(text, style, request.box);
    request_ = std::move(request);
    bitmap_.reset();
  }
  return layout_;
}

void Text::DrawInto(const Box&, const Affine& toWorld, Color tint, Painter& painter) {
  if (text.empty()) return;
  // Has to run before the bitmap is tested, because it clears a bitmap that no longer fits the
  // text.
  const TextLayout& layout = Layout();
  const float scale = scale_.Follow(toWorld, painter.PixelsPerUnit());
  if (layout.size * scale < 1) return;
  if (!bitmap_ || scale != bitmapScale_) {
    const TextRaster raster = RasteriseText(layout, scale);
    bitmap_ = raster.ToBitmap();
    bitmapBounds_ = raster.bounds;
    bitmapScale_ = scale;
  }
  painter.Draw(bitmap_, bitmapBounds_, toWorld, tint * color);
}

}  // namespace Engine
