/*
 * Checks translation from the database file through the manager to the texts on screen, and the
 * database's own reading and writing. The fixture replaces the database file with a small one and
 * keeps the surroundings, preferences included, outside the stages. A test can therefore end one
 * stage and start another that finds the same stored language. Lookups go by the lower-cased text,
 * which is also the answer when no translation is found.
 */
#include <gmock/gmock.h>

#include "engine/graphics/text_layout.h"
#include "engine/ui/text.h"
#include "game/localization/language_manager.h"
#include "support/services_stage.h"

namespace Localization {
namespace {

using LanguageTranslator::LanguageDatabase;

// Adds no line break of its own before the words, so line numbers in the expected errors count
// from the first line of the words passed in.
std::string FileOf(const std::string& words) {
  return R"({"sourceLanguage": "English", "successfullDownloaded": 0, "data": [], "database": [)" + words +
         "]}";
}

class LanguageTest : public testing::Test {
 protected:
  static LanguageManager& Manager() { return *LanguageManager::Instance(); }

  // Two entries are traps: "Home" has a capital, so the lower-cased key "home" never matches it,
  // and the second "play" must not add to or replace the first.
  ContentOverlay content{{{std::string(LanguageDatabase::kFile), FileOf(R"(
      {"word": "play", "English": "Play", "French": "Jouer", "Japanese": "あそぶ"},
      {"word": "café", "English": "Café"},
      {"word": "Home", "English": "Home"},
      {"word": "play", "English": "Impostor", "German": "Spielen"})")}}};
  Testing::Surroundings surroundings;
};

TEST_F(LanguageTest, LooksUpTheLowerCasedTextAndFallsBackToIt) {
  Testing::ServicesStage stage;
  // "Play" in German gives "play" although the later duplicate has "Spielen", because only the
  // first entry counts. CAFÉ and ZÜRICH show that lower-casing covers letters beyond ASCII.
  const struct {
    const char* text;
    Languages language;
    const char* expected;
  } cases[] = {{"PLAY", Languages::French, "Jouer"},    {"play", Languages::English, "Play"},
               {"Play", Languages::German, "play"},     {"Play", Languages{12}, "play"},
               {"CAFÉ", Languages::English, "Café"},    {"Home", Languages::English, "home"},
               {"ZÜRICH", Languages::French, "zürich"}, {"", Languages::French, ""}};
  for (const auto& [text, language, expected] : cases)
    EXPECT_EQ(Manager().GetMeaning(text, language), expected);
}

TEST_F(LanguageTest, AChangeReachesShownTextsAtOnceHiddenOnesLaterAndTheNextRun) {
  {
    Testing::ServicesStage stage({}, surroundings);
    stage.Load("[{name: A, Text: {text: PLAY}, AutoText: {}}, {name: B, Text: {text: play}, AutoText: {}}]");
    stage["B"].SetActive(false);
    // B is hidden during both changes, so it keeps its English text and takes just the last
    // language when shown again. A has to follow each change from its key, not from the text now
    // displayed.
    Manager().ChangeLang(2);
    Manager().ChangeLang(5);
    EXPECT_EQ(stage.Get<Text>("A").text, "あそぶ");
    EXPECT_EQ(stage.Get<Text>("B").text, "Play");
    stage["B"].SetActive(true);
    EXPECT_EQ(stage.Get<Text>("B").text, "あそぶ");
    EXPECT_EQ(Prefs().GetInt("Language"), 5);
  }
  Testing::ServicesStage restarted({}, surroundings);
  EXPECT_EQ(Manager().GetMeaning("Play"), "あそぶ");
  EXPECT_EQ(TextLanguage(), "ja");
}

TEST_F(LanguageTest, AStoredNumberThatIsNoLanguageGivesTheKeys) {
  for (const int number : {-1, 12}) {
    // Stored before the stage exists, so the manager meets the bad number when it starts.
    surroundings.preferences->SetInt("Language", number);
    Testing::ServicesStage stage({}, surroundings);
    EXPECT_EQ(Manager().GetMeaning("Play"), "play");
  }
}

TEST_F(LanguageTest, WithoutAUsableDatabaseThereIsOneErrorAndTheKeys) {
  // Each with what its one error says.
  const std::pair<std::string, std::string> damaged[] = {
      {std::string(), "LanguageDB/LanguageDatabase.json"},
      {FileOf("7"), "LanguageDB/LanguageDatabase.json"},
      {FileOf(R"({"word": "play", "Elvish": "?"})"), "word 1: unknown language 'Elvish'"},
      {FileOf("{\"word\": \"home\"},\n{\"word\": \"play\", \"French\": 7}"),
       "line 2, word 2: 'play' has a number for French, not a text"},
      {FileOf("\n\n{\"word\": 7}"), "line 3, word 1: it has no \"word\" text"}};
  // Two lookups but exactly one expected error: the failure is reported once, not at each lookup.
  for (const auto& [file, error] : damaged) {
    content.files.begin()->second = file;
    Testing::ServicesStage stage;
    EXPECT_EQ(Manager().GetMeaning("Play"), "play");
    EXPECT_EQ(Manager().GetMeaning("Home"), "home");
    EXPECT_THAT(stage.TakeErrors(), testing::ElementsAre(testing::HasSubstr(error))) << file;
  }
}

TEST(LanguageDatabase, FindsChangedWordsAndWritesThemInOrder) {
  auto words =
      LanguageDatabase::FromJson(FileOf(R"({"word": "é", "Thai": "ก", "English": "É"}, {"word": "a"})"));
  // This lookup comes before the edits on purpose: anything the database remembers from it must
  // not hide the words changed through GetDB.
  ASSERT_TRUE(words.Find("a"));
  words.GetDB().back().word = "ñ";
  words.GetDB().front().word = "z";
  words.GetList().push_back({5, "Next"});
  EXPECT_TRUE(words.Find("ñ"));
  EXPECT_FALSE(words.Find("a"));
  // English comes before Thai although the input had them the other way round, so languages are
  // written in a fixed order. Reading this text and writing it again must give the same bytes.
  const std::string file = R"({
 "sourceLanguage": "English",
 "successfullDownloaded": 0,
 "data": [
  {
   "word": "Next",
   "translatedTo": 5
  }
 ],
 "database": [
  {
   "word": "z",
   "English": "É",
   "Thai": "ก"
  },
  {
   "word": "ñ"
  }
 ]
}
)";
  EXPECT_EQ(words.ToJson(), file);
  EXPECT_EQ(LanguageDatabase::FromJson(file).ToJson(), file);
}

}  // namespace
}  // namespace Localization
