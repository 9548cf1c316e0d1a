// The log. Warnings and errors go to stderr, information only when verbose. Main thread only.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/changes.h"

namespace Engine {

enum class Severity { Info, Warning, Error };

namespace Log {

void Write(Severity severity, std::string_view text);
void SetVerbose(bool verbose);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

// Collects the log in place of stderr while it lives. The newest capture gets the lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> infos, warnings, errors;

 private:
  LogCapture* outer_;
};

// What `function` throws is logged, and the frame goes on.
template <class Function>
void GuardedStill(Function&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    Log::Write(Severity::Error, error.what());
  }
}

// The border between the engine and game code. Game code may change what is drawn, so it is noted that the
// next picture must be recorded afresh. GuardedStill is for code that is known to leave the scene as it is.
template <class Function>
void Guarded(Function&& function) {
  Changes::Note();
  GuardedStill(std::forward<Function>(function));
}

}  // namespace Engine
