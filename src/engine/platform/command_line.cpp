/*
 * Declares options on a CLI11 parser and fills the caller's variables when Parse runs. The parser
 * holds references to those variables, so they must live until Parse has returned. Sizes and
 * folders go through functions of their own, which throw for a bad text. Parse handles only the
 * request for help; other errors pass through it, and ExitStatusOf can turn them into a message
 * and an exit status.
 */
#include "engine/platform/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <sstream>

namespace Engine {
namespace {

constexpr int kShortestSide = 64, kLongestSide = 8192;

Vec2 ParseSize(const std::string& name, const std::string& text) {
  std::istringstream stream(text);
  int width = 0, height = 0;
  char by = 0;
  stream >> width >> by >> height;
  // Reaching the end of the text rules out a tail: "540x960" is read to its end, while "540x960px"
  // stops at the p. A missing number fails the stream itself.
  if (!stream || !stream.eof() || by != 'x' || std::min(width, height) < kShortestSide ||
      std::max(width, height) > kLongestSide) {
    throw CLI::ValidationError(
        name, fmt::format("'{}' is not a size such as 540x960, with sides from {} to {}", text, kShortestSide,
                          kLongestSide));
  }
  return Vec2(width, height);
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description,
                         std::vector<std::string> arguments)
    : app_(std::make_unique<CLI::App>(description, program)), arguments_(std::move(arguments)) {}

// Defined here because deleting a CLI::App needs its full type, which the header only declares.
CommandLine::~CommandLine() = default;

void CommandLine::Option(const std::string& name, std::string& value, const std::string& help) {
  app_->add_option(name, value, help)->capture_default_str();
}

void CommandLine::Option(const std::string& name, std::vector<std::string>& values, const std::string& help) {
  // A named option takes one value each time it is given, so in "-i a b" the b is left for a
  // positional argument. A bare word takes all the values that follow.
  app_->add_option(name, values, help)->allow_extra_args(!name.starts_with('-'));
}

void CommandLine::Option(const std::string& name, int& value, const std::string& help) {
  app_->add_option(name, value, help)->capture_default_str();
}

void CommandLine::Option(const std::string& name, double& value, const std::string& help) {
  app_->add_option(name, value, help)->capture_default_str();
}

void CommandLine::Option(const std::string& name, Vec2& pixels, const std::string& help) {
  // The function runs during Parse, after this call has returned, so it holds its own copy of the
  // name. ParseSize throws before the assignment, so a bad size leaves the variable as it was.
  const auto take = [name, &pixels](const std::string& text) { pixels = ParseSize(name, text); };
  app_->add_option_function<std::string>(name, take, help)->type_name("WxH");
}

void CommandLine::Folder(const std::string& name, std::string& folder, const std::string& help) {
  const auto take = [name, &folder](const std::string& text) {
    if (text.empty()) throw CLI::ValidationError(name, "an empty text names no folder");
    folder = text;
  };
  // An option with a function has no variable to read a default from, so the help gets the
  // folder's present value here.
  app_->add_option_function<std::string>(name, take, help)->type_name("DIR")->default_str(folder);
}

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
  app_->add_flag(name, value, help);
}

bool CommandLine::Parse() {
  try {
    // This overload of parse takes its arguments from the back, so they are handed over in
    // reverse.
    app_->parse(std::vector<std::string>(arguments_.rbegin(), arguments_.rend()));
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", app_->help());
    return false;
  }
  return true;
}

// Catches what derives from std::exception, which includes the parser's errors; anything else
// thrown goes on to the caller.
int ExitStatusOf(const std::string& program, const std::function<int()>& body) {
  try {
    return body();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program, error.what());
    return 1;
  }
}

}  // namespace Engine
