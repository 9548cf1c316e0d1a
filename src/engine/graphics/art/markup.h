// Reads the tags of an SVG file one after another, without building a tree. Text between tags, comments and
// declarations are passed over.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

// Its views point into the Markup's text.
struct Tag {
  // Empty if it has no such attribute.
  std::string_view operator[](std::string_view attribute) const;

  std::string_view name;
  // The declarations of a `style` stand here as attributes, "--paint" among them.
  Attributes attributes;
  // Both for <tag/>.
  bool opens = false, closes = false;
  std::size_t begin = 0, end = 0;
};

struct Markup {
  // The first tag at or after `offset`, if any. Throws if it is malformed.
  std::optional<Tag> TagAt(std::size_t offset) const;
  // The offset behind the end tag that belongs to `tag`. Throws if the tags between do not nest.
  std::size_t EndOf(const Tag& tag) const;
  // The numbers of an attribute: exactly `count` of them, or it throws.
  std::vector<float> Numbers(const Tag& tag, std::string_view attribute, std::size_t count) const;
  // However many there are; it throws if any is malformed.
  std::vector<float> NumberList(const Tag& tag, std::string_view attribute) const;
  float Number(const Tag& tag, std::string_view attribute, float fallback) const;
  // Throws the message with the file and the line.
  [[noreturn]] void Fail(std::size_t offset, std::string_view message) const;

  std::string file, text;
};

}  // namespace Engine
