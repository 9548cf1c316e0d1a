/*
 * Resolves paints to colours for one symbol at a time. A palette carries a list of sources given
 * from outside, and Inside makes a copy with one more for a use. Evaluate asks these front to
 * back, then the defaults of the symbol and of its sheet's root, and collects the names it asks
 * for in a set that the copies share.
 */
#include "engine/graphics/art/palette.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

namespace Engine {
namespace {

constexpr int kLongestChain = 16;

std::optional<Color> ParseHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  // Short forms are widened to eight digits, so "#F80" becomes FF8800FF; other lengths are
  // refused.
  if (digits.size() == 3) digits = {text[1], text[1], text[2], text[2], text[3], text[3]};
  if (digits.size() == 6) digits += "FF";
  std::uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

// `find` gives the colours of one source of paints. A shade is derived from the nearest source that has its
// base, so repainting "wood" also replaces a hand-picked default "wood-dark".
template <class Find>
std::optional<Color> FindOrDerive(std::string_view name, PaintNames& asked, const Find& find) {
  // Noted before the search, so names without a colour count too: a "wood-dark" derived from
  // "wood" notes both.
  asked.emplace(name);
  if (const std::optional<Color> color = find(name)) return color;
  const bool dark = name.ends_with("-dark");
  if (!dark && !name.ends_with("-light")) return std::nullopt;
  const std::optional<Color> base = FindOrDerive(name.substr(0, name.rfind('-')), asked, find);
  if (!base) return std::nullopt;
  return dark ? Darker(*base) : Lighter(*base);
}

}  // namespace

Palette::Palette(const Symbol& symbol, const Paints& paints, PaintNames& asked)
    : symbol_(&symbol), given_{paints}, asked_(&asked) {}

Palette Palette::Inside(const Tag& use, const Symbol& symbol) const {
  Palette inner = *this;
  inner.symbol_ = &symbol;
  // Goes behind the sources already there, so the paints given to Flatten win over those of a use,
  // and an outer use wins over an inner one. The values are evaluated by the outer palette, in
  // whose symbol the use stands.
  Paints& paints = inner.given_.emplace_back();
  for (const auto& [name, value] : use.attributes) {
    if (name.starts_with("--")) paints.emplace(name.substr(2), Evaluate(value, use));
  }
  return inner;
}

Color Palette::Evaluate(std::string_view value, const Tag& tag, int depth) const {
  const Markup& source = symbol_->sheet->Source();
  if (value == "none") return Color{}.WithAlpha(0);
  if (const std::optional<Color> color = ParseHex(value)) return *color;
  if (!value.starts_with("var(--") || !value.ends_with(')')) {
    source.Fail(tag.begin, fmt::format("'{}' is neither #RRGGBB nor var(--name)", value));
  }
  const std::string_view name = value.substr(6, value.size() - 7);
  // The depth grows only where a default refers to another paint, so a circle of defaults ends
  // here.
  if (depth > kLongestChain) source.Fail(tag.begin, fmt::format("the paint '{}' is made of itself", name));
  for (const Paints& paints : given_) {
    const auto given = [&](std::string_view key) {
      const auto found = paints.find(key);
      return found == paints.end() ? std::nullopt : std::optional(found->second);
    };
    if (const auto color = FindOrDerive(name, *asked_, given)) return *color;
  }
  for (const Tag* defaults : {&symbol_->tag, &symbol_->sheet->Root()}) {
    const auto declared = [&](std::string_view key) {
      const std::string_view text = (*defaults)[fmt::format("--{}", key)];
      // Begins again with the given sources, so a default of "var(--wood)" follows a repainted
      // wood.
      return text.empty() ? std::nullopt : std::optional(Evaluate(text, *defaults, depth + 1));
    };
    if (const auto color = FindOrDerive(name, *asked_, declared)) return *color;
  }
  source.Fail(tag.begin, fmt::format("the paint '{}' has no default in its symbol or sheet", name));
}

}  // namespace Engine
