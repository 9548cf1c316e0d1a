// The log. Warnings and errors go to stderr, information only when verbose. Main thread only.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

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

// The border between the engine and game code: what `function` throws is logged, and the frame goes on.
template <class Function>
void Guarded(Function&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    Log::Write(Severity::Error, error.what());
  }
}

}  // namespace Engine
