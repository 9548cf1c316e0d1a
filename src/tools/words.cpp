/*
 * Shows, edits and translates the word database from the command line. Both subcommands register
 * their options, parse, and only then load the database, because its path is itself an option. An
 * edit is written back once, after it has succeeded, while a translation run saves whenever the
 * count of finished entries changes, so an interrupted run keeps what it had saved. Finished
 * entries stand in front of the waiting ones in the list, which lets a single count tell them
 * apart.
 */
#include "tools/words.h"

#include <chrono>
#include <thread>

#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/runtime.h"
#include "engine/scene/content.h"
#include "engine/scene/template.h"
#include "game/foundation/parse_int.h"
#include "game/game_types.h"
#include "game/localization/translate.h"

namespace Tools {
namespace {

using namespace LanguageTranslator;

// The option is bound to `path` itself, so an instance has to stay in place until the line is
// parsed. Without the option, the initializer of `path` stands.
struct DatabaseFile {
  explicit DatabaseFile(CommandLine& line) { line.Option("--database", path, "The word database"); }

  void Load() { *db = LanguageDatabase::FromJson(ReadFile(path)); }
  void Save() const { WriteFileAtomically(path, db->ToJson()); }
  int Listed() const { return static_cast<int>(db->GetList().size()); }

  std::string path = fmt::format("{}/{}", Content::Folder(), LanguageDatabase::kFile);
  std::shared_ptr<LanguageDatabase> db = std::make_shared<LanguageDatabase>();
};

// Each language sets the bit numbered by its enum value, so values 1 and 3 give 2 + 8 = 10, and a
// repeated name changes nothing. No names at all give the mask that a new entry has by default.
int64_t MaskOf(const std::vector<std::string>& names) {
  if (names.empty()) return LanguageData().translatedTo;
  int64_t mask = 0;
  for (const std::string& name : names) mask |= int64_t{1} << static_cast<int>(LanguageNamed(name));
  return mask;
}

// Texts go out encrypted, unless they stay on this machine. The host is read as the requests will read it, so
// that a name in front of an "@" cannot pass for it, nor can the path that is added change it.
void CheckEndpoint(const std::string& url) {
  const std::optional<WebAddress> address = ReadWebAddress(url);
  const std::optional<WebAddress> used = ReadWebAddress(url + std::string(Translate::kPath));
  const bool readable = address && used && address->scheme == used->scheme && address->host == used->host;
  // Plain http is accepted for these three spellings of the local host only; an address that can't
  // be read counts as remote.
  const bool onThisMachine =
      readable && (address->host == "localhost" || address->host == "127.0.0.1" || address->host == "[::1]");
  if (readable && (address->scheme == "https" || (address->scheme == "http" && onThisMachine))) return;
  throw std::runtime_error("--endpoint must give the https:// address of a translation service");
}

}  // namespace

int Words(CommandLine& line) {
  std::string action;
  std::vector<std::string> values, targets;
  line.Option("action", action,
              "'add' texts or 'remove' the entry of an index; with neither, only show the list");
  line.Option("values", values, "The texts, or the index");
  line.Option("--to", targets,
              "A language to translate into, such as French; may be repeated; all unless given");
  DatabaseFile file(line);
  if (!line.Parse()) return 0;
  file.Load();

  if (action == "add" && !values.empty()) {
    for (const std::string& text : values) file.db->Add({MaskOf(targets), text});
  } else if (action == "remove" && values.size() == 1) {
    const int index = ParseInt(values.front());
    if (!file.db->Remove(index)) throw std::runtime_error(fmt::format("the list has no entry {}", index));
  } else if (!action.empty()) {
    // Also reached by 'add' without texts and by 'remove' without exactly one index. Like the
    // throw above it, this leaves the file unwritten.
    throw std::runtime_error("expected 'add TEXT...' or 'remove INDEX'");
  }
  if (!action.empty()) file.Save();
  for (int i = 0; i < file.Listed(); ++i) {
    fmt::print("{:>4}  {:<9}{}\n", i, i < file.db->FinishedCount() ? "done" : "waiting",
               file.db->GetList()[i].word);
  }
  return 0;
}

int TranslateWords(CommandLine& line) {
  std::string endpoint;
  double timeLimit = Network::kUsualTimeLimit;
  bool verbose = false;
  line.Option("--endpoint", endpoint, "The translation service, as https://host");
  line.Option("--timeout", timeLimit, "Seconds to wait for one answer");
  line.Flag("--verbose", verbose, "Print every translation");
  DatabaseFile file(line);
  if (!line.Parse()) return 0;
  while (endpoint.ends_with('/')) endpoint.pop_back();
  CheckEndpoint(endpoint);
  Log::SetVerbose(verbose);
  file.Load();

  Runtime runtime({.addTypes = Game::AddGameTypes, .platform = {.network = OpenSystemNetwork()}});
  Translate& translator = Pool::Spawn(Template("tools/translator")).Get<Translate>();
  // The component shares the database object with `file`, so Save writes what the translator has
  // finished.
  translator.db = file.db;
  translator.endpoint = endpoint;
  translator.timeLimit = timeLimit;

  int saved = file.db->FinishedCount();
  const auto saveProgress = [&] {
    // The exchange stores the new count and compares the old one. If several entries finish
    // between two calls, say from 4 to 6, one save covers them and only entry 5 is printed.
    if (std::exchange(saved, file.db->FinishedCount()) == file.db->FinishedCount()) return;
    file.Save();
    fmt::print("{:>6}  {}\n", FindObject("Progress")->Get<Text>().text, file.db->GetList()[saved - 1].word);
    std::fflush(stdout);
  };
  file.db->Translate(Unowned([] { fmt::print("Nothing is left to translate\n"); }));
  // Progress is saved after each step and before the test for being busy, so results of the last
  // step are not lost.
  for (saveProgress(); translator.IsBusy(); saveProgress()) {
    constexpr std::chrono::microseconds kFrame(2000);
    std::this_thread::sleep_for(kFrame);
    // The step is as long as the sleep, 2,000 microseconds, which keeps the runtime's clock close
    // to real time.
    runtime.Step(kFrame.count());
  }
  // The exit code is 1 if the run stopped with entries still waiting.
  return saved >= file.Listed() ? 0 : 1;
}

}  // namespace Tools
