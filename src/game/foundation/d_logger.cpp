/*
 * Hands each message to the engine's log at one of three levels through one shared template, so
 * lines look alike whatever their severity.
 */
#include "game/foundation/d_logger.h"

namespace Halcyra::Scripts::Utilities::DLogger {

// The numbers put the third argument, the colour, first.
constexpr std::string_view kLine = "<color={2}>[{0}]</color> {1}";

void Log(std::string_view message, std::string_view tag, std::string_view color) {
  Engine::Log::Info(kLine, tag, message, color);
}

void LogWarning(std::string_view message, std::string_view tag, std::string_view color) {
  Engine::Log::Warning(kLine, tag, message, color);
}

void LogError(std::string_view message, std::string_view tag, std::string_view color) {
  Engine::Log::Error(kLine, tag, message, color);
}

}  // namespace Halcyra::Scripts::Utilities::DLogger
