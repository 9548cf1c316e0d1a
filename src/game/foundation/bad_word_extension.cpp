/*
 * Compiles one ICU matcher for each non-empty word and keeps them in a run-local Filter, which
 * Init replaces as a whole. IsContainBadwords asks the matchers in turn and stops at the first
 * hit; FilterBadwords passes the text through each of them. A matcher keeps referring to its last
 * input, so every use has to begin with reset.
 */
#include "game/foundation/bad_word_extension.h"

#include <unicode/regex.h>
#include <unicode/uniset.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/core/run_local.h"

namespace Corvel::Utils::BadWordExtension {
namespace {

using icu::UnicodeString;

constexpr uint32_t Options = UREGEX_CASE_INSENSITIVE;
constexpr std::string_view kOptionalBoundary = "\\b?";

struct Filter {
  std::vector<std::unique_ptr<icu::RegexMatcher>> badWordMatchers;
  bool initialized = false;
};

void Check(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(fmt::format("Bad-word filter: {}", u_errorName(status)));
}

// Puts a backslash before characters that regex syntax reserves, so a dot in a word matches only a
// dot.
std::string Escaped(UChar32 character) {
  std::string text = UnicodeString(u"\\^$.|?*+()[]{}").indexOf(character) < 0 ? "" : "\\";
  return UnicodeString(character).toUTF8String(text);
}

// Expects a pattern from AddRegex: the ending is cut off by its length, without being compared.
std::unique_ptr<icu::RegexMatcher> Compile(std::string pattern) {
  // ICU allows no quantifier on a boundary, and an optional one matches anywhere.
  pattern.resize(pattern.size() - kOptionalBoundary.size());
  UErrorCode status = U_ZERO_ERROR;
  auto matcher = std::make_unique<icu::RegexMatcher>(UnicodeString::fromUTF8(pattern), Options, status);
  Check(status);
  return matcher;
}

}  // namespace

void Init(const std::vector<std::string>& badWords) {
  if (badWords.empty()) return;
  // Filled aside and moved in at the end, so a word that fails to compile throws and leaves the
  // earlier list in force.
  Filter filter{.initialized = true};
  for (const std::string& word : badWords) {
    // The pattern of an empty word would censor both ends of every word.
    if (!word.empty()) filter.badWordMatchers.push_back(Compile(AddRegex(word)));
  }
  RunLocal<Filter>() = std::move(filter);
}

bool initialized() { return RunLocal<Filter>().initialized; }

std::string AddRegex(const std::string& word) {
  const auto characters = UnicodeString::fromUTF8(word);
  std::string pattern;
  // Steps by code points, so a character stored as two UTF-16 units is not split.
  for (int32_t i = 0; i < characters.length(); i = characters.moveIndex32(i, 1)) {
    pattern += fmt::format(PatternTemplate, Escaped(characters.char32At(i)));
  }
  return fmt::format("\\b({}){}", pattern, kOptionalBoundary);
}

bool IsContainBadwords(const std::string& input) {
  const auto text = UnicodeString::fromUTF8(input);
  const auto& matchers = RunLocal<Filter>().badWordMatchers;
  return std::any_of(matchers.begin(), matchers.end(),
                     [&](const auto& matcher) { return matcher->reset(text).find(); });
}

std::string FilterBadwords(const std::string& input) {
  if (!IsContainBadwords(input)) return input;
  auto text = UnicodeString::fromUTF8(input);
  UErrorCode status = U_ZERO_ERROR;
  for (const auto& matcher : RunLocal<Filter>().badWordMatchers) {
    // Each matcher works on the result of the one before. ICU calls do nothing once status holds a
    // failure, so one check after the loop is enough.
    text = matcher->reset(text).replaceAll(UnicodeString::fromUTF8(CensoredText), status);
  }
  Check(status);
  std::string filtered;
  return text.toUTF8String(filtered);
}

bool IsMatchAcceptChars(const std::string& input) {
  // addAll takes the string as plain characters, so its '^' has no special meaning. An empty input
  // passes.
  return icu::UnicodeSet()
      .addAll(UnicodeString::fromUTF8(ACCEPT_CHARS))
      .containsAll(UnicodeString::fromUTF8(input));
}

}  // namespace Corvel::Utils::BadWordExtension
