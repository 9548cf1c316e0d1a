/*
 * Stores only the sheet's name and looks the sheet up on each call, so changed content is picked
 * up; reading from content refuses a name without a sheet.
 */
#include "engine/graphics/atlas.h"

#include "engine/graphics/art/sheet.h"
#include "engine/scene/value.h"

namespace Engine {

Picture Atlas::Find(std::string_view symbol) const {
  const std::shared_ptr<const Sheet> found = Sheet::Find(sheet);
  const Symbol* named = found ? found->FindSymbol(symbol) : nullptr;
  return named ? Picture::Load(named->name) : Picture();
}

void ReadPlain(const Value& value, Atlas& out) {
  if (!Sheet::Find(value.Text())) value.Fail("unknown sheet '" + value.text + "'");
  out.sheet = value.text;
}

}  // namespace Engine
