// Fills the word database with machine translations, one entry of its list and one web request at a time.
// LanguageDatabase::Translate starts a run; the game itself never does.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/network.h"
#include "game/localization/language_database.h"
#include "game/localization/progress_bar_controller.h"

namespace LanguageTranslator {

// In the order of Languages. The names are what the web service is sent.
enum class LanguageCodes : int32_t { en, zh_CN, fr, de, it, ja, pt_BR, ru, es, vi, th, ko };
EnumNames<LanguageCodes> NamesOf(LanguageCodes);

class Translate : public Component {
 public:
  static void Describe(Schema<Translate>& schema);

  void Translation(LanguageCodes sourceLang, std::vector<LanguageCodes> targetLang, std::string word);
  // From the start of a run until its last entry is done or a request has failed.
  bool IsBusy() const { return isBusy_; }
  // Nothing to do: a failed request already ends the run.
  void InternetNotWorking() {}

  // Of every request, after the endpoint.
  static constexpr std::string_view kPath = "/translate_a/single";

  // Set these two before a run.
  std::shared_ptr<LanguageDatabase> db;
  std::string endpoint;                         // scheme and host, without a slash at the end
  double timeLimit = Network::kUsualTimeLimit;  // of one request, in seconds

 private:
  // The word changes only when all its answers are there. A failure is logged and ends the run.
  Routine Process(LanguageCodes sourceLang, std::vector<LanguageCodes> targetLang, std::string sourceText);
  void OnTranslatedWord(LanguageCodes target, std::string translation, const std::string& sourceText);

  Ref<ProgressBarController> _controller;
  std::string translatedText;
  // Where the word database lives below the content folder, the same file that the game reads.
  static constexpr std::string_view DATABASE_PATH = LanguageDatabase::kFile;
  [[maybe_unused]] int32_t translatedWord = 0;
  bool isBusy_ = false;
};

}  // namespace LanguageTranslator
