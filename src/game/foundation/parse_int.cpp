/*
 * Trims blanks, then converts with std::from_chars, which ignores the locale and accepts no
 * leading plus sign.
 */
#include "game/foundation/parse_int.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

int ParseInt(std::string_view text, int base) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  // from_chars is content with a valid beginning: "12a" gives 12 without an error, and only the
  // end pointer shows the rest.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
  }
  return number;
}
