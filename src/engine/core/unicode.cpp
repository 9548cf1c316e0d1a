/*
 * Decodes UTF-8, maps case and finds character ends with ICU, and gives UTF-8 or code points back.
 * Malformed bytes are not refused; they turn into U+FFFD where the text is decoded.
 */
#include "engine/core/unicode.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

namespace Engine {
namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

}  // namespace

std::u32string CodePoints(std::string_view text) {
  std::u32string points;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    UChar32 point = 0;
    // The macro itself moves `at` past the bytes it read, so the loop has no step of its own: a
    // two-byte letter at 0 leaves `at` at 2.
    U8_NEXT_OR_FFFD(bytes, at, length, point);
    points.push_back(static_cast<char32_t>(point));
  }
  return points;
}

std::string ToLower(std::string_view text) {
  // Most texts looked up are plain English, which needs no trip through the library.
  if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::string lower(text);
    // For plain ASCII this gives what the root locale gives, 'A' (65) becoming 'a' (97), without
    // depending on the locale of the process.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
  }
  return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()));
}

std::string ToUpper(std::string_view text) {
  return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()));
}

std::string WithoutLastCharacter(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::BreakIterator> characters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  // Tested before `characters` is used, as a failed creation leaves no iterator to work with.
  if (text.empty() || U_FAILURE(status)) return {};
  const auto wide = icu::UnicodeString::fromUTF8(text);
  characters->setText(wide);
  // preceding() finds the last character boundary before the end. For "e" followed by a combining
  // acute, two units long, that is 0, so both go and the result is empty.
  return ToUtf8(wide.tempSubString(0, characters->preceding(wide.length())));
}

}  // namespace Engine
