/*
 * Feeds small, deliberately faulty content folders to FindContentFaults and compares the list it
 * returns, place and order included. FaultsOf does the setting up: it points Content at an empty
 * folder, lays the test's files over it and fills in what would otherwise be reported as missing.
 * Each test then sees just the faults it planted.
 */
#include "tools/check.h"

#include <gmock/gmock.h>

#include "engine/core/unicode.h"
#include "engine/scene/content.h"
#include "game/flow/constants.h"
#include "game/localization/language_database.h"
#include "support/temporary_folder.h"

namespace Tools {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using Files = decltype(ContentOverlay::files);
using LanguageTranslator::LanguageDatabase;

// The faults of a content folder that holds these files alone, an empty word database unless they have one,
// and empty scenes for those of the game's own that they lack and are not `without`.
std::vector<std::string> FaultsOf(Files files, const std::vector<std::string>& without = {}) {
  // The content folder is shared state, so it is remembered here and put back before returning.
  const std::string shipped = Content::Folder();
  const TemporaryFolder empty;
  Content::SetFolder(empty.Path());
  // emplace leaves an existing entry alone, so a test's own word database wins over this empty
  // one.
  files.emplace(LanguageDatabase::kFile, LanguageDatabase().ToJson());
  for (const std::string_view path : Constants::FlowScenes) {
    // Keeps what follows the last slash: "a/Menu" gives "scenes/Menu.yaml". Without a slash, rfind
    // gives npos, and npos + 1 is 0, so the whole path is kept.
    const std::string file = fmt::format("scenes/{}.yaml", path.substr(path.rfind('/') + 1));
    if (std::ranges::find(without, file) == without.end()) files.emplace(file, "[]");
  }
  const ContentOverlay content(std::move(files));
  const std::vector<std::string> faults = FindContentFaults();
  Content::SetFolder(shipped);
  return faults;
}

TEST(Check, ReportsEveryFaultOnceWithItsPlace) {
  const auto faults = FaultsOf({
      {"art/kit.svg",
       "<svg><symbol id='good' viewBox='0 0 9 9'/>\n<symbol id='bad' viewBox='0 0 9 "
       "9'><mask/></symbol></svg>"},
      {"common/part.yaml", "{sprite: $picture, with: {picture: ~}, Material: {_Dir: $speed}}"},
      {"config/broken.yaml", "a: [1\n"},
      {"levels/01-a/level.yaml", "name: Level\nchildren:\n- {sprite: kit/bad}\n- {sprite: kit/missing}"},
      {"scenes/Fine.yaml", "- {use: common/part, with: {picture: kit/good}, Material: {_Dir: 1}}"},
      {"scenes/Menu.yaml", "- {name: A}\n- {Sprocket: {}}"},
  });
  EXPECT_THAT(faults, testing::ElementsAre(StartsWith("art/kit.svg:2: "), StartsWith("config/broken.yaml:"),
                                           StartsWith("levels/01-a/level.yaml:4: "),
                                           StartsWith("scenes/Menu.yaml:2: ")));
}

TEST(Check, ReportsAMissingSceneOfTheGamesOwn) {
  EXPECT_THAT(
      FaultsOf({}, {"scenes/Loading.yaml", "scenes/Gift.yaml"}),
      testing::ElementsAre("scenes/Loading.yaml: the game opens this scene, but there is no such file",
                           "scenes/Gift.yaml: the game opens this scene, but there is no such file"));
}

TEST(Check, ReportsTextsThatAPlayerWouldNotSeeAsMeant) {
  LanguageDatabase words;
  // Every word gets its English text as the meaning in every language, so the database starts out
  // complete.
  for (const char* english : {"Go", "Home", "Play"}) {
    auto& word = words.GetDB().emplace_back(LanguageTranslator::Word{ToLower(english)});
    for (const auto& [name, language] : NamesOf(Languages{}))
      word.wordTranslation.push_back({language, english});
  }
  // "Go" loses its last translation altogether and keeps its third with an empty meaning; both
  // count as lacking.
  words.GetDB()[0].wordTranslation.pop_back();
  words.GetDB()[0].wordTranslation[2].meaning.clear();
  EXPECT_THAT(FaultsOf({{std::string(LanguageDatabase::kFile), words.ToJson()}, {"scenes/Menu.yaml", R"(
- {Text: {text: Play}, AutoText: {}}
- {Text: {text: Go}, AutoText: {}}
- {Text: {text: HOME}, AutoText: {}}
- {Text: {text: Back}, AutoText: {}}
- {Text: {text: Untranslated}})"}}),
              testing::ElementsAre("scenes/Menu.yaml:3: 'Go' lacks French, Korean",
                                   "scenes/Menu.yaml:4: 'HOME' would be shown as 'Home', its English entry",
                                   "scenes/Menu.yaml:5: 'Back' is not in the word database"));
}

TEST(Check, ReportsAnUntidyWordDatabase) {
  EXPECT_THAT(
      FaultsOf({{std::string(LanguageDatabase::kFile), R"(
{"sourceLanguage": "English", "successfullDownloaded": 0, "data": [{"word": "Later"}], "database": [
{"word": "B", "English": "B"},
{"word": "c", "English": "C"},
{"word": "c", "English": "c"},
{"word": "é", "English": "É"},
{"word": "x", "English": "X"},
{"word": "y", "French": "Y"}]})"}}),
      testing::ElementsAre(EndsWith(":3: 'B' is not in lower case"), EndsWith(":5: 'c' is there twice"),
                           EndsWith(":7: 'x' is out of order"), HasSubstr(":8: 'y' has no English entry")));
}

// Index 0 after index 1 is no fault, as the order of the list is free; a repeated index or a gap
// is one. In nested.yaml the BaseLevel sits on a child, while it has to be on the root.
TEST(Check, ReportsACatalogueThatTheGameCouldNotPlayThrough) {
  EXPECT_THAT(FaultsOf({{"levels/good.yaml", "{name: Level, BaseLevel: {}}"},
                        {"levels/nested.yaml", "{name: Level, children: {BaseLevel: {}}}"},
                        {"config/levels.yaml", R"(
- {index: 1, prefabData: levels/good}
- {index: 0, prefabData: levels/nested}
- {index: 1, prefabData: levels/good}
- {index: 4, prefabData: levels/good})"}}),
              testing::ElementsAre("config/levels.yaml:3: the root of 'levels/nested' carries no level",
                                   "config/levels.yaml:4: index 1 is there twice",
                                   StartsWith("config/levels.yaml:5: index 4 leaves a gap")));
}

}  // namespace
}  // namespace Tools
