// The part of the content check that concerns the word database.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/value.h"
#include "game/localization/language_database.h"

namespace Tools {

class WordCheck {
 public:
  // Throws a ContentError unless the keys are in lower case, sorted, unique and match their English entries.
  void Load();
  // Throws a ContentError unless the player will see `text` as written in English, and translated in every
  // other language. Without a readable database, which Load has reported, every text passes.
  void CheckText(const std::string& text, const Engine::Value& where) const;

 private:
  std::optional<LanguageTranslator::LanguageDatabase> database_;
};

}  // namespace Tools
