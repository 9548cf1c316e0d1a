/*
 * Scans SVG text one tag at a time, by offset. TagAt parses the tag that it finds into views of
 * the text, EndOf calls it repeatedly until the matching end tag, and callers go on from the
 * offsets that these two give. The readers of numbers share one strict parser. What they reject
 * ends in Fail, which throws with file and line.
 */
#include "engine/graphics/art/markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/scene/value.h"

namespace Engine {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr auto kNone = std::string_view::npos;

std::string_view Trimmed(std::string_view text) {
  // In blank text the search gives npos, which min turns into the size. The next line then adds 1
  // to npos, which wraps to 0, and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

// A declaration of the style wins over the attribute of the same name.
bool AddStyle(std::string_view style, Attributes& attributes) {
  while (!style.empty()) {
    const std::string_view declaration = style.substr(0, style.find(';'));
    style.remove_prefix(std::min(declaration.size() + 1, style.size()));
    if (Trimmed(declaration).empty()) continue;
    const std::size_t colon = declaration.find(':');
    if (colon == kNone) return false;
    const std::string_view name = Trimmed(declaration.substr(0, colon));
    // Earlier declarations of the same style go too, so "fill:red;fill:blue" leaves only blue.
    std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == name; });
    attributes.emplace_back(name, Trimmed(declaration.substr(colon + 1)));
  }
  return true;
}

}  // namespace

std::string_view Tag::operator[](std::string_view attribute) const {
  for (const auto& [key, value] : attributes) {
    if (key == attribute) return value;
  }
  return {};
}

std::optional<Tag> Markup::TagAt(std::size_t offset) const {
  const std::string_view all = text;
  Tag tag;
  for (;; offset++) {
    tag.begin = all.find('<', offset);
    if (tag.begin == kNone) return std::nullopt;
    const std::string_view rest = all.substr(tag.begin);
    if (!rest.starts_with("<!") && !rest.starts_with("<?")) break;
    // Leaves the offset on the closing mark, from which the search for a tag goes on, so tags
    // inside a comment are not seen.
    offset = all.find(rest.starts_with("<!--") ? "-->" : ">", tag.begin);
    if (offset == kNone) Fail(tag.begin, "this comment never ends");
  }
  const auto found = [&](std::size_t position) {
    if (position == kNone) Fail(tag.begin, "this tag never ends");
    return position;
  };
  tag.closes = all.substr(tag.begin).starts_with("</");
  tag.opens = !tag.closes;
  const std::size_t nameBegin = tag.begin + (tag.closes ? 2 : 1);
  std::size_t at = found(all.find_first_of(" \t\r\n/>", nameBegin));
  tag.name = all.substr(nameBegin, at - nameBegin);
  std::string_view style;
  for (;;) {
    at = found(all.find_first_not_of(kSpace, at));
    if (all[at] == '>' || all.substr(at).starts_with("/>")) break;
    // Stopping at angle brackets too keeps an attribute without "=" from reaching into the next
    // tag.
    const std::size_t equals = found(all.find_first_of("=<>", at));
    const std::size_t quote = found(all.find_first_not_of(kSpace, equals + 1));
    const std::string_view name = Trimmed(all.substr(at, equals - at));
    if (all[equals] != '=' || (all[quote] != '"' && all[quote] != '\'') ||
        name.find_first_of(kSpace) != kNone) {
      Fail(at, fmt::format("<{}> has a malformed attribute", tag.name));
    }
    // This ends up one behind the closing quote, hence the 2 below: with quotes at 10 and 14 it is
    // 15, and the value has 15 - 10 - 2 = 3 characters.
    at = found(all.find(all[quote], quote + 1)) + 1;
    const std::string_view value = all.substr(quote + 1, at - quote - 2);
    // A forgotten quote would otherwise swallow the following tags up to the next quote.
    if (value.find('<') != kNone) Fail(quote, fmt::format("the value of '{}' never ends", name));
    if (name == "style") {
      style = value;
    } else {
      tag.attributes.emplace_back(name == "xlink:href" ? "href" : name, value);
    }
  }
  // Done after the loop, so that the style wins even over attributes written behind it.
  if (!AddStyle(style, tag.attributes)) Fail(tag.begin, fmt::format("malformed style '{}'", style));
  tag.closes |= all[at] == '/';
  tag.end = at + (all[at] == '/' ? 2 : 1);
  return tag;
}

std::size_t Markup::EndOf(const Tag& tag) const {
  std::vector<Tag> open;
  if (!tag.closes) open.push_back(tag);
  std::size_t at = tag.end;
  while (!open.empty()) {
    std::optional<Tag> next = TagAt(at);
    if (!next || (!next->opens && next->name != open.back().name)) {
      Fail(open.back().begin, fmt::format("<{}> is not closed", open.back().name));
    }
    at = next->end;
    // A tag that closes itself both opens and closes, so it passes these two lines without
    // touching the stack.
    if (!next->opens) open.pop_back();
    if (!next->closes) open.push_back(std::move(*next));
  }
  return at;
}

namespace {

// Empty if any is malformed.
std::optional<std::vector<float>> Read(std::string_view value) {
  std::vector<float> numbers;
  std::size_t at = 0;
  while ((at = value.find_first_not_of(" ,\t\r\n", at)) != kNone) {
    float number = 0;
    const auto [end, error] = std::from_chars(value.data() + at, value.data() + value.size(), number);
    // from_chars also accepts "inf" and "nan", hence the second test. Units fail a round later: of
    // "5px" the 5 is read, and then "px" is no number.
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    numbers.push_back(number);
    at = end - value.data();
  }
  return numbers;
}

}  // namespace

std::vector<float> Markup::Numbers(const Tag& tag, std::string_view attribute, std::size_t count) const {
  const std::string_view value = tag[attribute];
  std::optional<std::vector<float>> numbers = Read(value);
  // A missing attribute reads as no numbers at all, so it fails here unless the count is 0.
  if (!numbers || numbers->size() != count) {
    Fail(tag.begin, fmt::format("'{}' of <{}> must be {} number{}, not '{}'", attribute, tag.name, count,
                                count == 1 ? "" : "s", value));
  }
  return std::move(*numbers);
}

std::vector<float> Markup::NumberList(const Tag& tag, std::string_view attribute) const {
  std::optional<std::vector<float>> numbers = Read(tag[attribute]);
  if (!numbers)
    Fail(tag.begin,
         fmt::format("'{}' of <{}> must be numbers, not '{}'", attribute, tag.name, tag[attribute]));
  return std::move(*numbers);
}

float Markup::Number(const Tag& tag, std::string_view attribute, float fallback) const {
  // The fallback replaces only a missing or empty attribute; one that holds anything but a single
  // number throws.
  return tag[attribute].empty() ? fallback : Numbers(tag, attribute, 1)[0];
}

void Markup::Fail(std::size_t offset, std::string_view message) const {
  const auto line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
  throw ContentError({fmt::format("{}:{}: {}", file, line, message)});
}

}  // namespace Engine
