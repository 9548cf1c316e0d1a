// A piece of vector art with its paints: a cheap value, empty by default. Nothing is rasterised until it is
// drawn. In content it is `name` or `{picture: name, paint: {seat: 6C5CE7}}`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/paints.h"

namespace Engine {

struct Bitmap;
struct Symbol;

class Picture {
 public:
  Picture() = default;

  // `fromFolder` is the content folder whose art.svg holds the names without a slash: "levels/12-keys".
  // Throws for an unknown picture or a malformed sheet.
  static Picture Load(std::string_view name, std::string_view fromFolder = {}, const Paints& paints = {});

  // Pixels in place of vector art, 100 to a unit, with the pivot at the bottom left. It has no name.
  static Picture FromBitmap(std::shared_ptr<const Bitmap> bitmap);

  // The same art with `paints` over its own. Paints that it does not use are ignored.
  Picture Painted(const Paints& paints) const;

  explicit operator bool() const { return look_ != nullptr; }
  // "furniture/stool"; empty for the empty picture.
  const std::string& Name() const;
  // In units about the pivot, y up.
  Box Bounds() const;
  // Null for vector art.
  const Bitmap* Pixels() const;
  // Of vector art: self-contained documents that stretch Bounds() over width by height pixels. Each holds
  // `rows` of those rows, the last what is left, top first.
  std::vector<std::string> ToSvg(int width, int height, int rows) const;

  // Lets go of what is known of symbols that no picture shows any more, and of the art sheets that hold
  // nothing shown. A picture made later reads its sheet again.
  static void ForgetUnused();

  // Pictures of one symbol and the same paints are equal, and share their rasters.
  friend bool operator==(const Picture&, const Picture&) = default;

 private:
  friend class RasterCache;
  struct Look;
  struct Interned;

  Picture(std::shared_ptr<const Symbol> symbol, Paints paints);

  std::shared_ptr<const Look> look_;
};

void ReadPlain(const Value& value, Picture& out);

}  // namespace Engine
