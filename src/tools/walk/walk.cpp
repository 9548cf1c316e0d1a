/*
 * Turns the command line into a list of catalogue levels, plays each in a process of its own and
 * gives 0 only if all pass. For a level, WalkLevel reads the walkthroughs and Prove puts each
 * through up to three trials by way of Judge, which prints the verdict and writes the contact
 * sheet. A trial fails by throwing; Judge turns that into a line, so that the next walkthrough
 * still gets its turn. Walk sets the content folder and the screen size before it lists the
 * levels, and the children inherit both through fork.
 */
#include "tools/walk/walk.h"

#include <algorithm>
#include <thread>

#include "engine/graphics/offscreen.h"
#include "engine/graphics/screen.h"
#include "engine/scene/content.h"
#include "engine/scene/type_table.h"
#include "game/game_types.h"
#include "game/gameplay/base_level.h"
#include "game/services/game_level_data.h"
#include "tools/walk/processes.h"
#include "tools/walk/trials.h"

namespace Tools {
namespace {

using Print = std::function<void(const std::string&)>;

// A dozen of these make a sheet that can be read at a glance.
constexpr Vec2 kUsualSize{360, 640};

// Gives the first key of the document that names a type which creates a BaseLevel. The test makes
// an instance and drops it at once, and it reads the current type table, so ListLevels keeps its
// Runtime alive around the call.
std::optional<std::string> LevelClassOf(const std::string& name) {
  try {
    const std::shared_ptr<const Value> document = LoadDocument(name);
    for (const Value& entry : document->Entries()) {
      const TypeTable::Type* type = TypeTable::Current().Find(entry.key);
      if (type && dynamic_cast<GameCore::BaseLevel*>(type->create().get())) return entry.key;
    }
  } catch (const std::exception&) {
    // Playing the level reports it.
  }
  return std::nullopt;
}

// Line breaks in the reason become spaces, so that a verdict stays on one line.
std::string FailureLine(const std::string& title, std::string reason) {
  std::ranges::replace(reason, '\n', ' ');
  return fmt::format("{}: {} FAILED", title, reason);
}

// `play` gives a remark for the line.
bool Judge(const CatalogueLevel& level, const Walkthrough& walkthrough, std::string_view manner,
           const WalkOptions& options, const Print& print, const std::function<std::string(Trial&)>& play) {
  // Class "Level4", name "win" and manner "hinted" give "Level4 win hinted"; an empty manner
  // leaves no space at the end.
  const std::string title =
      fmt::format("{} {}{}{}", level.className, walkthrough.name, manner.empty() ? "" : " ", manner);
  Trial trial{{level.index, {options.language, options.addTypes}}, walkthrough};
  if (!options.shots.empty()) trial.sheet.emplace();

  bool isPassed = true;
  try {
    // `play` runs before anything is printed, so a trial that throws never gets an "ok" line. Its
    // remark brings its own leading space.
    print(fmt::format("{}{} ok", title, play(trial)));
  } catch (const std::exception& failure) {
    print(FailureLine(title, failure.what()));
    isPassed = false;
  }
  // This comes after the catch, so a failed trial lists its diary too, as far as it got.
  if (options.verbose) {
    for (const std::string& entry : trial.diary) print("    " + entry);
  }
  if (trial.sheet && !trial.sheet->IsEmpty()) {
    // The title becomes a file name: "Level4 win hinted" is written as "Level4-win-hinted.png".
    // Slashes must go as well, since a folder can stand in for the class and would otherwise point
    // into a subfolder.
    std::string file = title;
    std::ranges::replace_if(
        file, [](char c) { return c == ' ' || c == '/'; }, '-');
    const RunScope forDrawing;
    WritePng(trial.sheet->Compose(), fmt::format("{}/{}.png", options.shots, file));
  }
  return isPassed;
}

// The trial in order comes first because the scrambled one takes its time limits from `seconds`: a
// win in 50 s allows 100 s for playing without a move, and then up to 1000 s on the attempt's
// clock. If it fails, the others are not tried. A walkthrough that is meant to lose is done after
// this one trial.
bool Prove(const CatalogueLevel& level, const Walkthrough& walkthrough, const WalkOptions& options,
           const Print& print) {
  double seconds = 0;
  const bool plays = Judge(level, walkthrough, "", options, print, [&](Trial& trial) {
    return fmt::format(" ({:.0f} s)", seconds = trial.PlayInOrder());
  });
  if (!plays || walkthrough.outcome != Outcome::Win) return plays;
  const bool hints = Judge(level, walkthrough, "hinted", options, print, [](Trial& trial) {
    trial.PlayHinted();
    return "";
  });
  const bool isFair = Judge(level, walkthrough, "scrambled", options, print, [&](Trial& trial) {
    trial.PlayScrambled(seconds);
    return "";
  });
  // Both trials have run by now, so a failure of the hinted one does not hide that of the
  // scrambled one.
  return hints && isFair;
}

// A level without the file gives an empty list here; it is WinOf that makes a failure of it.
std::vector<Walkthrough> WalkthroughsOf(const CatalogueLevel& level) {
  const RunScope forReading;
  if (!Content::Exists(level.folder + "/walk.yaml")) return {};
  return LoadWalkthroughs(level.folder + "/walk");
}

// Keeps the order of the names. A name given twice is played twice, and of several levels with the
// same class the first is taken.
std::vector<CatalogueLevel> Choose(const std::vector<CatalogueLevel>& levels,
                                   const std::vector<std::string>& names) {
  std::vector<CatalogueLevel> chosen;
  for (const std::string& name : names) {
    const auto level = std::ranges::find(levels, name, &CatalogueLevel::className);
    if (level == levels.end()) {
      throw std::runtime_error(fmt::format("no readable level of the catalogue has the class '{}'", name));
    }
    chosen.push_back(*level);
  }
  return chosen;
}

}  // namespace

std::vector<CatalogueLevel> ListLevels() {
  const Runtime runtime({.addTypes = Game::AddGameTypes});
  const auto catalogue = LoadAsset<Game::Scripts::Data::GameLevelData>("config/levels");
  std::vector<CatalogueLevel> levels;
  for (const auto& entry : catalogue->LevelDatas()) {
    const std::string& file = entry.PrefabData().Name();
    // "a/b/c" gives "a/b"; a name without a slash is kept whole, since rfind then gives npos.
    const std::string folder = file.substr(0, file.rfind('/'));
    levels.push_back({entry.Index(), folder, LevelClassOf(file).value_or(folder)});
  }
  return levels;
}

Walkthrough WinOf(const CatalogueLevel& level) {
  const std::vector<Walkthrough> walkthroughs = WalkthroughsOf(level);
  const auto win = std::ranges::find(walkthroughs, Outcome::Win, &Walkthrough::outcome);
  if (win == walkthroughs.end())
    throw std::runtime_error(level.folder + "/walk.yaml has no walkthrough that wins");
  return *win;
}

// Trials report their own failures through Judge. What is caught here concerns the level as a
// whole, such as a walk.yaml with faults or one without a win.
bool WalkLevel(const CatalogueLevel& level, const WalkOptions& options, const Print& print) {
  try {
    bool isPassed = true;
    for (const Walkthrough& walkthrough : WalkthroughsOf(level))
      isPassed &= Prove(level, walkthrough, options, print);
    WinOf(level);  // throws without one
    return isPassed;
  } catch (const std::exception& failure) {
    print(FailureLine(level.className, failure.what()));
    return false;
  }
}

int Walk(CommandLine& line) {
  std::vector<std::string> names;
  bool all = false;
  WalkOptions options;
  Vec2 size = kUsualSize;
  // This may be 0 where the number is unknown; RunInProcesses then runs one level at a time.
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  std::string folder = Content::Folder();
  line.Option("classes", names, "Level classes, such as Level4");
  line.Flag("--all", all, "Every level of the catalogue");
  line.Folder("--shots", options.shots, "A folder for a contact sheet of each walkthrough");
  line.Option("--language", options.language, "Its English name, such as Thai");
  line.Option("--size", size, "Of the screen");
  line.Flag("--verbose", options.verbose, "Also list the steps, with what was said and the hints");
  line.Option("--jobs", jobs, "How many levels to play at once");
  line.Folder("--content", folder, "The content folder");
  if (!line.Parse()) return 0;
  // Both sides are true for --all together with classes, and both false for neither; either way
  // the request is refused.
  if (all == !names.empty()) throw std::runtime_error("walk needs either level classes or --all");
  Content::SetFolder(folder);
  Screen::Resize(size);

  const std::vector<CatalogueLevel> levels = all ? ListLevels() : Choose(ListLevels(), names);
  const auto walk = [&](size_t index) {
    return WalkLevel(levels[index], options, [](const std::string& text) { fmt::print("{}\n", text); });
  };
  // Runs in the parent, after whatever the child managed to write, because a child that was killed
  // cannot print its own verdict.
  const auto mourn = [&](size_t index, const std::string& cause) {
    fmt::print("{}\n", FailureLine(levels[index].className, cause));
  };
  return RunInProcesses(levels.size(), jobs, walk, mourn) ? 0 : 1;
}

}  // namespace Tools
