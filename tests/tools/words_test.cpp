#include "tools/words.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/files.h"
#include "engine/scene/content.h"
#include "game/localization/language_database.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

using LanguageTranslator::LanguageDatabase;
using testing::ElementsAre;
using testing::HasSubstr;

struct WordTools : testing::Test {
  WordTools() {
    WriteFileAtomically(file,
                        R"({"sourceLanguage": "English", "successfullDownloaded": 0, "data": [], "database":
      [{"word": "apple", "French": "pomme"}, {"word": "key", "French": "clé", "Thai": "กุญแจ"}]})");
  }

  int Run(int (*subcommand)(CommandLine&), std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--database", file});
    CommandLine line("tool", "", std::move(arguments));
    testing::internal::CaptureStdout();
    const int status = ExitStatusOf("tool", [&] { return subcommand(line); });
    printed = testing::internal::GetCapturedStdout();
    return status;
  }
  int Words(std::vector<std::string> arguments) { return Run(Tools::Words, std::move(arguments)); }
  int Translate(const std::string& url, const char* timeout = "10") {
    return Run(Tools::TranslateWords, {"--endpoint", url, "--timeout", timeout});
  }

  // Each as "key=meaning,meaning".
  std::vector<std::string> SavedWords() const {
    std::vector<std::string> words;
    const auto db = LanguageDatabase::FromJson(ReadFile(file));
    for (const auto& word : db.GetDB()) {
      std::string& line = words.emplace_back(word.word + "=");
      for (const auto& translation : word.wordTranslation)
        line += (line.ends_with('=') ? "" : ",") + translation.meaning;
    }
    return words;
  }

  static LoopbackServer::Reply Echo(const LoopbackServer::Request& request) {
    return {200, fmt::format(R"([[["{}:{}", "source", null]], null])", request.query.at("tl"),
                             request.query.at("q"))};
  }

  LogCapture log;
  TemporaryFolder folder;
  std::string file = folder / "words.json";
  std::string printed;
  LoopbackServer service{Echo};
};

TEST_F(WordTools, SendsTheTextAsWrittenAndStoresItUnderItsLowerCase) {
  Words({"add", "Tea & É?", "--to", "Portuguese", "--to", "Chinese"});
  Words({"add", "Key", "--to", "German"});
  Words({"add", "zoo"});
  EXPECT_EQ(Translate(service.Url("/")), 0);

  EXPECT_EQ(service.Targets().front(),
            "/translate_a/single?client=gtx&sl=en&tl=zh-CN&dt=t&q=Tea%20%26%20%C3%89%3F");
  EXPECT_EQ(service.Targets().size(), 2 + 1 + 12u);
  EXPECT_THAT(SavedWords(), ElementsAre("apple=pomme", "key=de:Key", "tea & é?=zh-CN:Tea & É?,pt-BR:Tea & É?",
                                        testing::EndsWith("th:zoo,ko:zoo")));
  EXPECT_EQ(printed, "33.33%  Tea & É?\n66.67%  Key\n  100%  zoo\n");

  EXPECT_EQ(Translate(service.Url()), 0);
  EXPECT_EQ(printed, "Nothing is left to translate\n");
}

TEST_F(WordTools, AFailureKeepsTheOldTranslationsAndTheNextRunResumesThere) {
  Words({"add", "door", "key", "--to", "French", "--to", "German"});
  const LoopbackServer::Reply failures[] = {{500, R"([[["x"]]])"},
                                            {429, ""},
                                            {200, "<html>"},
                                            {200, "[]"},
                                            {200, "[[[null]]]"},
                                            {200, R"([["x"]])"},
                                            {200, R"({"0": [["x"]]})"},
                                            {200, "late"}};
  for (const LoopbackServer::Reply& failure : failures) {
    const bool late = failure.body == "late";
    const LoopbackServer flaky([&](const LoopbackServer::Request& request) {
      if (request.query.at("q") != "key" || request.query.at("tl") != "de") return Echo(request);
      if (late) std::this_thread::sleep_for(std::chrono::milliseconds(500));
      return late ? Echo(request) : failure;
    });
    EXPECT_EQ(Translate(flaky.Url(), late ? "0.2" : "10"), 1) << failure.body;
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("Cannot translate \"key\"")));
    EXPECT_THAT(SavedWords(), ElementsAre("apple=pomme", "door=fr:door,de:door", "key=clé,กุญแจ"));
  }
  EXPECT_EQ(Translate(service.Url()), 0);
  EXPECT_EQ(service.Targets().size(), 2u);
  EXPECT_EQ(SavedWords().back(), "key=fr:key,de:key");
}

TEST_F(WordTools, EditingTheListNeitherSkipsAnEntryNorTouchesAnotherWord) {
  Words({"add", "zoo", "cat", "--to", "French"});
  Translate(service.Url());
  Words({"add", "dog", "zoo", "--to", "German"});
  EXPECT_EQ(printed, "   0  done     cat\n   1  waiting  dog\n   2  waiting  zoo\n");

  EXPECT_EQ(Words({"remove", "0"}), 0);
  Translate(service.Url());
  EXPECT_THAT(SavedWords(), ElementsAre("apple=pomme", "dog=de:dog", "key=clé,กุญแจ", "zoo=de:zoo"));

  // With one entry left it waits to be translated again, and the other words stay.
  Words({"remove", "1"});
  EXPECT_THAT(SavedWords(), ElementsAre("apple=pomme", "dog=de:dog", "key=clé,กุญแจ"));
  EXPECT_EQ(printed, "   0  waiting  dog\n");
  Translate(service.Url());
  EXPECT_THAT(SavedWords(), ElementsAre("apple=pomme", "dog=de:dog", "key=clé,กุญแจ"));
}

TEST_F(WordTools, TheShippedWordsOutliveEditingTheList) {
  const std::string shipped = ReadFile(fmt::format("{}/{}", Content::Folder(), LanguageDatabase::kFile));
  WriteFileAtomically(file, shipped);
  const auto before = LanguageDatabase::FromJson(shipped).GetDB();
  ASSERT_GT(before.size(), 1000u);

  Words({"add", "one", "two"});
  EXPECT_EQ(Words({"remove", "0"}), 0);
  const auto after = LanguageDatabase::FromJson(ReadFile(file));
  ASSERT_EQ(after.GetDB().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(after.GetDB()[i].word, before[i].word);
    EXPECT_EQ(after.GetDB()[i].wordTranslation.size(), before[i].wordTranslation.size()) << before[i].word;
  }
  EXPECT_EQ(printed, "   0  waiting  two\n");
}

TEST_F(WordTools, RefusesBadArgumentsAndLeavesTheFileAlone) {
  Words({"add", "cat", "dog"});
  const std::string before = ReadFile(file);
  const std::vector<std::string> refused[] = {
      {"remove", "-1"}, {"remove", "2"}, {"remove", "cat"}, {"add"}, {"add", "x", "--to", "Klingon"}};
  for (const auto& arguments : refused) EXPECT_EQ(Words(arguments), 1) << arguments.back();
  for (const char* url :
       {"", "http://words.invalid", "http://localhost:@127.0.0.2:18600", "http://127.0.0.1:1@words.invalid",
        "http://localhost.words.invalid:80", "ftp://localhost:21", "https://", "words.invalid"}) {
    EXPECT_EQ(Translate(url), 1) << url;
  }
  EXPECT_THAT(log.errors, ElementsAre());
  EXPECT_EQ(ReadFile(file), before);
}

TEST_F(WordTools, AMissingListCostsNoWordsAndAnEntryWithoutLanguagesIsFinishedAtOnce) {
  WriteFileAtomically(
      file, R"({"sourceLanguage": "English", "successfullDownloaded": 0, "database": [{"word": "a"}]})");
  auto db = LanguageDatabase::FromJson(ReadFile(file));
  EXPECT_THAT(log.infos, ElementsAre("data is Null"));
  db.Add({.translatedTo = 1 << 12, .word = "b"});
  WriteFileAtomically(file, db.ToJson());
  EXPECT_EQ(Translate(service.Url()), 0);
  EXPECT_THAT(SavedWords(), ElementsAre("a=", "b="));
}
