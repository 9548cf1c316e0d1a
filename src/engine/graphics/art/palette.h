// The paints in force inside one symbol of a picture. The object's paints come first, then those of each
// <use> on the way down, then the symbol's defaults and last the sheet's.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/art/sheet.h"
#include "engine/graphics/paints.h"

namespace Engine {

using PaintNames = std::set<std::string, std::less<>>;

class Palette {
 public:
  // Every paint that is asked for is added to `asked`.
  Palette(const Symbol& symbol, const Paints& paints, PaintNames& asked);

  // The palette of `symbol` where `use`, a tag of this palette's symbol, draws it.
  Palette Inside(const Tag& use, const Symbol& symbol) const;
  // The colour of "var(--name)", "#RGB", "#RRGGBB", "#RRGGBBAA" or "none", written in `tag`. Throws for
  // anything else and for a paint without a default.
  Color Evaluate(std::string_view value, const Tag& tag, int depth = 0) const;

  const Symbol& Owner() const { return *symbol_; }

 private:
  const Symbol* symbol_;
  std::vector<Paints> given_;
  PaintNames* asked_;
};

}  // namespace Engine
