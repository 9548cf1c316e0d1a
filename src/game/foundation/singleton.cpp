#include "game/foundation/singleton.h"

namespace Corvel::Utils {

std::string DottedName(const std::type_info& type) {
  std::string name = ReadableName(type);
  for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
  // C++ reserves the spelling with the underscore, so the namespaces go without it.
  return name.starts_with("Game.") || name.starts_with("Game1.") ? "_" + name : name;
}

}  // namespace Corvel::Utils
