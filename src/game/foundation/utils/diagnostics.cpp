/*
 * Formats the result of a check as one rich-text log line, green for a pass and red for a failure,
 * with "ASSERT" as the heading when there is no context.
 */
#include "game/foundation/utils/diagnostics.h"

#include "game/foundation/singleton.h"

namespace Corvel::Utils::Utils {

void Assert(bool expression, std::string_view msgLabel, const Entity* context) {
  Log::Info(
      "<b><color=#0080ff>[{3}]</color></b> <i><color=#ffff00>{0}</color></i>: <b><color={1}>{2}</color></b>",
      msgLabel, expression ? "#00ff00" : "#ff5655", expression ? "OK" : "FAILED",
      context ? DottedName(typeid(*context)) : "ASSERT");
}

}  // namespace Corvel::Utils::Utils
