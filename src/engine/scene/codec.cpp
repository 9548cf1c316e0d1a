/*
 * Reads plain values from the text of a Value: flags, numbers, strings, vectors and colours.
 * Values keep their scalars as text, so the field's type decides how it is understood. Text that
 * does not fit goes to Value::Fail.
 */
#include "engine/scene/codec.h"

#include <fmt/core.h>

#include <charconv>

namespace Engine {
namespace {

// True only if the number takes up the whole text: "12px", an empty text, a leading space or plus
// sign, and a number too large for T all give false.
template <class T>
bool ParseWhole(std::string_view text, T& out, int base = 10) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out, base);
  return error == std::errc() && stop == end;
}

template <class T>
void ReadWhole(const Value& value, T& out) {
  if (!ParseWhole(value.Text(), out)) value.Fail(fmt::format("'{}' is not a whole number", value.text));
}

}  // namespace

void ReadPlain(const Value& value, bool& out) {
  // Only these exact spellings count; "True" and "yes" fail.
  if (value.Text() != "true" && value.text != "false")
    value.Fail(fmt::format("'{}' is not true or false", value.text));
  out = value.text == "true";
}

void ReadPlain(const Value& value, int& out) { ReadWhole(value, out); }

void ReadPlain(const Value& value, int64_t& out) { ReadWhole(value, out); }

void ReadPlain(const Value& value, float& out) { out = value.Number(); }

void ReadPlain(const Value& value, std::string& out) { out = value.IsNull() ? "" : value.Text(); }

void ReadPlain(const Value& value, Phrase& out) {
  ReadPlain(value, out.text);
  NoteTranslatable(out.text, value);
}

void ReadPlain(const Value& value, Vec2& out) {
  // A single number serves both axes: 3 reads as (3, 3).
  if (!value.IsScalar() && (!value.IsList() || value.items.size() != 2)) value.Fail("expected [x, y]");
  out = value.IsScalar() ? Vec2(value.Number()) : Vec2(value.items[0].Number(), value.items[1].Number());
}

void ReadPlain(const Value& value, Vec3& out) {
  const auto& items = value.items;
  if (!value.IsList() || items.size() < 2 || items.size() > 3) value.Fail("expected [x, y] or [x, y, z]");
  out = {items[0].Number(), items[1].Number(), items.size() == 3 ? items[2].Number() : 0};
}

void ReadPlain(const Value& value, Color& out) {
  std::string_view digits = value.Text();
  if (digits.starts_with('#')) digits.remove_prefix(1);
  uint32_t bits = 0;
  if ((digits.size() != 6 && digits.size() != 8) || !ParseWhole(digits, bits, 16)) {
    value.Fail(fmt::format("'{}' is not a colour", value.text));
  }
  // Six digits get full opacity: "FF8000" becomes 0xFF8000FF, and the channels come out as 1,
  // 128/255, 0 and 1.
  if (digits.size() == 6) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  out = {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace Engine
