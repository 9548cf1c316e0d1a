// An SVG file whose top-level symbols are pictures. A sheet keeps only its text and where things stand in it;
// it is read once and kept while anything holds one of its symbols.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/art/markup.h"

namespace Engine {

class Sheet;

inline constexpr float kSvgUnitsPerUnit = 100;

struct Symbol {
  const Sheet* sheet;
  // "furniture/stool"
  std::string name;
  Tag tag;
  // In SVG units, y down.
  Box viewBox;
};

class Sheet {
 public:
  // Throws if the text is malformed. `name` is what its pictures' names start with.
  Sheet(std::string name, Markup markup);
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  // The sheet "furniture" or "levels/12-keys/art" of the content; null if there is none. It is read again
  // only when the content has changed, or once it has been forgotten.
  static std::shared_ptr<const Sheet> Find(std::string_view name);
  // Lets go of the sheets, and of the props, that nothing holds but this cache.
  static void ForgetUnused();

  const Markup& Source() const { return markup_; }
  // The <svg> tag, which holds the default paints.
  const Tag& Root() const { return root_; }
  // In the order of the file.
  const std::vector<Symbol>& Symbols() const { return symbols_; }
  const Symbol* FindSymbol(std::string_view id) const;
  // Any element with that id, such as a gradient. One within `near` is preferred.
  std::optional<Tag> FindElement(std::string_view id, const Symbol& near) const;

 private:
  std::string name_;
  Markup markup_;
  Tag root_;
  std::vector<Symbol> symbols_;
};

// Throws if there is no such picture. Names without a slash are looked up in the art.svg of `fromFolder`.
// The symbol keeps its sheet.
std::shared_ptr<const Symbol> FindSymbol(std::string_view name, std::string_view fromFolder = {});

}  // namespace Engine
