// muddles-tools: what a content author runs.
#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/command_line.h"
#include "engine/platform/heap.h"
#include "tools/bench/bench.h"
#include "tools/check.h"
#include "tools/export_texts.h"
#include "tools/language_panel.h"
#include "tools/monkey.h"
#include "tools/shot.h"
#include "tools/walk/walk.h"
#include "tools/words.h"

namespace {

// One row of the table below. The name is both what is typed and what the help shows, and the
// summary also heads the subcommand's own command line.
struct Subcommand {
  const char* name;
  const char* summary;
  // Declares its options, parses them and returns the exit status.
  int (*run)(Engine::CommandLine& line);
};

// The help lists these in this order, and Run takes the first name that matches, so names must
// differ. A new subcommand needs only a row here and its header above.
constexpr Subcommand kSubcommands[] = {
    {"check", "Loads every content file and reports every fault", Tools::Check},
    {"shot", "Renders scenes, templates, skeletons, pictures or sheets to a PNG", Tools::Shot},
    {"walk", "Plays the walkthroughs of levels", Tools::Walk},
    {"monkey", "Throws random input at the game", Tools::Monkey},
    {"bench", "Measures start-up, loading, frames and memory", Tools::Bench},
    {"export-texts", "Writes the texts of the levels into files", Tools::ExportTexts},
    {"words", "Shows or edits the list of texts to translate", Tools::Words},
    {"translate", "Fills the word database from a web translation service", Tools::TranslateWords},
    {"language-test", "Opens a window that looks texts up in any language", Tools::LanguageTest},
};

int Run(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h") {
    // Names are padded to 15 columns to line the summaries up; a longer name would push its
    // summary out of line.
    fmt::print("Usage: muddles-tools SUBCOMMAND [--help] ...\n\n");
    for (const Subcommand& each : kSubcommands) fmt::print("  {:<15}{}\n", each.name, each.summary);
    // Help that was asked for is a success, while a call without arguments is a mistake and gives
    // 1.
    return arguments.empty() ? 1 : 0;
  }
  for (const Subcommand& each : kSubcommands) {
    if (arguments[0] != each.name) continue;
    // The subcommand's name goes into the program name, and only what follows it is left to parse.
    Engine::CommandLine line("muddles-tools " + arguments[0], each.summary,
                             {arguments.begin() + 1, arguments.end()});
    return each.run(line);
  }
  throw std::runtime_error(fmt::format("no subcommand '{}'; --help lists them", arguments[0]));
}

}  // namespace

int main(int argc, char** argv) {
  Engine::SetUpHeap();
  // The program's own name is skipped, so arguments[0] is the subcommand.
  return Engine::ExitStatusOf("muddles-tools", [&] { return Run({argv + 1, argv + argc}); });
}
