/*
 * Writes an event and its parameters as one log line, with texts in quotes and numbers bare, such
 * as: Analytics event finished stage="forest" seconds=2.5
 */
#include "engine/platform/analytics.h"

#include "engine/core/log.h"

namespace Engine {

void LoggedAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  std::string line = "Analytics event " + name;
  for (const Parameter& parameter : parameters) {
    // Null when the value is a number, which std::get then finds below.
    const std::string* text = std::get_if<std::string>(&parameter.value);
    line += text ? fmt::format(" {}=\"{}\"", parameter.name, *text)
                 : fmt::format(" {}={}", parameter.name, std::get<double>(parameter.value));
  }
  Log::Write(Severity::Info, line);
}

}  // namespace Engine
