/*
 * Finds words by binary search over a list of positions sorted by key, which leaves the words
 * themselves in their own order. Mutable access empties that list, and the next lookup rebuilds
 * it.
 */
#include "game/localization/language_database.h"

#include <algorithm>
#include <numeric>

namespace LanguageTranslator {

const std::string* Word::MeaningIn(Languages language) const {
  const auto found = std::ranges::find(wordTranslation, language, &WordTranslation::country);
  return found == wordTranslation.end() ? nullptr : &found->meaning;
}

std::vector<Word>& LanguageDatabase::GetDB() {
  // Needed even for edits that keep the number of words, because Index() compares sizes only.
  index_.clear();
  return database;
}

const std::vector<uint32_t>& LanguageDatabase::Index() const {
  if (index_.size() != database.size()) {
    index_.resize(database.size());
    std::iota(index_.begin(), index_.end(), 0);
    // Stable, so that of several equal keys the earliest in the database is the one found.
    std::ranges::stable_sort(index_, {},
                             [this](uint32_t at) -> std::string_view { return database[at].word; });
  }
  return index_;
}

const Word* LanguageDatabase::Find(std::string_view key) const {
  const auto keyAt = [this](uint32_t at) -> std::string_view { return database[at].word; };
  const auto found = std::ranges::lower_bound(Index(), key, {}, keyAt);
  return found != index_.end() && keyAt(*found) == key ? &database[*found] : nullptr;
}

}  // namespace LanguageTranslator
