// The pictures of one sheet, for code that learns their names only while it runs. In content it is the
// sheet's name: `atlas: furniture`.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/picture.h"

namespace Engine {

struct Atlas {
  // The empty picture when the sheet or the symbol is missing.
  Picture Find(std::string_view symbol) const;

  std::string sheet;
};

void ReadPlain(const Value& value, Atlas& out);

}  // namespace Engine
