/*
 * Crops texts by whole characters, runs texts through the bad word filter, and names rarities and
 * item types.
 */
#include "game/foundation/utils/text.h"

#include <unicode/unistr.h>

#include "game/foundation/bad_word_extension.h"

namespace Corvel::Utils::Utils {

std::string CropString(const std::string& source, int len) {
  const auto text = icu::UnicodeString::fromUTF8(source);
  // Cropping must make the text shorter, dots included: with `len` 6, nine characters come back
  // whole, while ten become six and the dots.
  if (source.empty() || len >= text.countChar32() - 3) return source;
  std::string cropped;
  // `len` counts code points but a substring counts UTF-16 units, so moveIndex32 converts; a cut
  // can't split a surrogate pair.
  return text.tempSubString(0, text.moveIndex32(0, len)).toUTF8String(cropped) + "...";
}

Routine DoFilterBadWords(std::string input, Callback<const std::string&> callback) {
  callback(BadWordExtension::FilterBadwords(input));
  co_await NextFrame();
}

std::string_view RarityParse(int rarity) {
  constexpr std::string_view kNames[] = {"Common", "Rare", "Epic", "Legendary"};
  return kNames[rarity >= 1 && rarity <= 3 ? rarity : 0];
}

std::string_view ItemTypeParse(int type) {
  constexpr std::string_view kNames[] = {"Projectile", "Trap", "PowerUp", "GlobalEffect"};
  return kNames[type >= 1 && type <= 3 ? type : 0];
}

}  // namespace Corvel::Utils::Utils
