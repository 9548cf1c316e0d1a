// Where the game reports events that its makers want counted.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Engine {

class Analytics {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::string, double> value;
  };

  virtual ~Analytics() = default;

  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

// Sends nothing anywhere: each event is a line of information in the log.
class LoggedAnalytics : public Analytics {
 public:
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
};

}  // namespace Engine
