// The options of a program or subcommand: declare them, then Parse. What a variable holds beforehand is its
// default.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace CLI {
class App;
}

namespace Engine {

class CommandLine {
 public:
  CommandLine(const std::string& program, const std::string& description, std::vector<std::string> arguments);
  ~CommandLine();

  // `name` is "--size", "-o,--output", or a bare word for a positional argument.
  void Option(const std::string& name, std::string& value, const std::string& help);
  void Option(const std::string& name, std::vector<std::string>& values, const std::string& help);
  void Option(const std::string& name, int& value, const std::string& help);
  void Option(const std::string& name, double& value, const std::string& help);
  // Written as WxH.
  void Option(const std::string& name, Vec2& pixels, const std::string& help);
  // A path of a folder, shown as DIR. An empty text is refused: as a folder to write in, it would put files
  // at the root of the file system.
  void Folder(const std::string& name, std::string& folder, const std::string& help);
  void Flag(const std::string& name, bool& value, const std::string& help);

  // False if it has answered --help, and there is nothing more to do. Throws for a bad option.
  [[nodiscard]] bool Parse();

 private:
  std::unique_ptr<CLI::App> app_;
  std::vector<std::string> arguments_;
};

// Runs the body of a program. What it throws becomes one line on stderr and the exit status 1.
int ExitStatusOf(const std::string& program, const std::function<int()>& body);

}  // namespace Engine
