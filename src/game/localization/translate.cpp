/*
 * Works through one entry as a coroutine that requests its languages in turn and holds the answers
 * back until the last has come. It then writes them, reports progress and tells the database,
 * which starts the next entry through Translation, so a run chains itself.
 */
#include "game/localization/translate.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/platform.h"
#include "engine/scene/schema.h"

namespace LanguageTranslator {
namespace {

std::string Hyphenated(LanguageCodes code) {
  std::string name(NameOf(code));
  std::replace(name.begin(), name.end(), '_', '-');
  return name;
}

// The answer is [[["translation", ...], ...], ...]. Throws for anything else.
std::string TranslationIn(const WebResponse& response) {
  if (response.status == 0) throw std::runtime_error(response.error);
  if (!response.Succeeded()) throw std::runtime_error(fmt::format("status {}", response.status));
  // With exceptions off, malformed JSON gives a discarded value, which is no array and fails the
  // depth check below.
  const auto root = nlohmann::json::parse(response.body, nullptr, false);
  const nlohmann::json* first = &root;
  int depth = 0;
  // Follows the first elements down: [[["Bonjour", "Hello"]]] reaches "Bonjour" after three steps.
  // An empty list stops the descent and is refused.
  for (; first->is_array() && !first->empty(); ++depth) first = &first->front();
  if (depth != 3 || !first->is_string()) throw std::runtime_error("the answer holds no translation");
  return first->get<std::string>();
}

}  // namespace

EnumNames<LanguageCodes> NamesOf(LanguageCodes) {
  using enum LanguageCodes;
  return {{"en", en},       {"zh_CN", zh_CN}, {"fr", fr}, {"de", de}, {"it", it}, {"ja", ja},
          {"pt_BR", pt_BR}, {"ru", ru},       {"es", es}, {"vi", vi}, {"th", th}, {"ko", ko}};
}

void Translate::Describe(Schema<Translate>& schema) { schema.Field("_controller", &Translate::_controller); }

void Translate::Translation(LanguageCodes sourceLang, std::vector<LanguageCodes> targetLang,
                            std::string word) {
  StartRoutine(Process(sourceLang, std::move(targetLang), std::move(word)));
}

// Takes its arguments by value because they must outlive the waits, during which the list entry
// they came from may change.
Routine Translate::Process(LanguageCodes sourceLang, std::vector<LanguageCodes> targetLang,
                           std::string sourceText) {
  Log::Info("Word : {}", sourceText);
  std::vector<std::string> translations;
  for (const LanguageCodes target : targetLang) {
    const std::shared_ptr<const WebRequest> request = Platform::Current().network->Get(
        fmt::format("{}{}?client=gtx&sl={}&tl={}&dt=t&q={}", endpoint, kPath, NameOf(sourceLang),
                    Hyphenated(target), EscapeForUrl(sourceText)),
        timeLimit);
    isBusy_ = true;
    while (!request->done) co_await NextFrame();
    isBusy_ = false;
    try {
      translatedText = TranslationIn(request->response);
    } catch (const std::runtime_error& error) {
      Log::Error("Cannot translate \"{}\" into {}: {}", sourceText, Hyphenated(target), error.what());
      // Leaves before ResetWord, so older translations stay and the finished count stands still;
      // the next run begins at this entry.
      co_return;
    }
    Log::Info("{} : {}", Hyphenated(target), translatedText);
    translations.push_back(translatedText);
  }

  // Comes before the additions, because MeaningIn returns the first match and an older translation
  // would win.
  db->ResetWord(sourceText);
  for (size_t i = 0; i < targetLang.size(); ++i) OnTranslatedWord(targetLang[i], translations[i], sourceText);
  // The 1 is this entry, which OnTranslated counts only afterwards: with two of four finished, the
  // bar goes to 75%.
  _controller->ValueChange(db->FinishedCount() + 1, static_cast<int>(db->GetList().size()));
  db->OnTranslated();
}

void Translate::OnTranslatedWord(LanguageCodes target, std::string translation,
                                 const std::string& sourceText) {
  // The cast holds because both enums share one order; zh_CN and Chinese are both 1.
  db->AddTranslation(sourceText, {static_cast<Languages>(target), std::move(translation)});
}

}  // namespace LanguageTranslator
