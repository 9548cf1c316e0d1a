/*
 * Gives checked access to a tree of content values and builds the errors that point back into it.
 * The readers test the kind before they touch the data and report through Fail, which adds the
 * value's own file and line. Find is the quiet lookup on which At builds the strict one, and Merge
 * lays one tree over another.
 */
#include "engine/scene/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/scene/content.h"

namespace Engine {

namespace {

// A fault that several readings met, such as that of an art sheet that many pictures come from, is told once.
std::vector<std::string> Distinct(std::vector<std::string> faults) {
  std::vector<std::string> distinct;
  for (std::string& fault : faults) {
    if (std::find(distinct.begin(), distinct.end(), fault) == distinct.end())
      distinct.push_back(std::move(fault));
  }
  return distinct;
}

}  // namespace

// The extra 0 selects the private constructor; without it this one would call itself.
ContentError::ContentError(std::vector<std::string> allFaults)
    : ContentError(Distinct(std::move(allFaults)), 0) {}

// The base is initialised before the member, so the message is joined while `distinct` still holds
// its strings, and only then are they moved.
ContentError::ContentError(std::vector<std::string> distinct, int)
    : std::runtime_error(fmt::format("{}", fmt::join(distinct, "\n"))), faults(std::move(distinct)) {}

ContentError::ContentError(const Value& where, std::string_view message)
    : ContentError(std::vector{fmt::format("{}:{}: {}", where.file, where.line, message)}) {}

void Value::Fail(std::string_view message) const { throw ContentError(*this, message); }

const std::string& Value::Text() const {
  if (!IsScalar())
    Fail(key.empty() ? "expected a single value" : fmt::format("'{}' expects a single value", key));
  return text;
}

// The whole text must be the number: "12px" stops at "p" and fails. "inf" and "nan" do parse, and
// the finiteness test turns them away.
float Value::Number() const {
  float number = 0;
  const char* end = Text().data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number))
    Fail(fmt::format("'{}' is not a number", text));
  return number;
}

// The list of one is a view of this very value, not a copy, so it lasts no longer than the value
// does.
std::span<const Value> Value::List() const {
  return IsList() || IsNull() ? std::span(items) : std::span(this, 1);
}

std::span<const Value> Value::Entries() const {
  if (!IsMap() && !IsNull()) Fail(key.empty() ? "expected a map" : fmt::format("'{}' expects a map", key));
  return items;
}

const Value* Value::Find(std::string_view entryKey) const {
  if (!IsMap()) return nullptr;
  // If a key occurs twice, the first entry in file order wins.
  const auto entry = std::ranges::find(items, entryKey, &Value::key);
  return entry == items.end() ? nullptr : &*entry;
}

const Value& Value::At(std::string_view entryKey) const {
  const Value* entry = Find(entryKey);
  if (!entry) Fail(fmt::format("'{}' is missing", entryKey));
  return *entry;
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Value& entry : Entries()) {
    if (std::ranges::find(keys, entry.key) == keys.end())
      entry.Fail(fmt::format("unknown field '{}'", entry.key));
  }
}

Value Value::Scalar(std::string scalarText) const {
  return {Kind::Scalar, {}, std::move(scalarText), {}, file, line};
}

// The entry is a copy of this value, so the new key leaves the original's alone.
Value Value::Under(std::string entryKey) const {
  Value map{Kind::Map, {}, {}, {*this}, file, line};
  map.items[0].key = std::move(entryKey);
  return map;
}

void Value::Merge(const Value& over) {
  if (!IsMap() || !over.IsMap()) {
    // The key belongs to the place in the map that holds this value, so it survives the
    // replacement. Keys within `over` come along unchanged.
    std::string ownKey = std::move(key);
    *this = over;
    key = std::move(ownKey);
    return;
  }
  file = over.file;
  line = over.line;
  // {a: 1, b: {c: 2}} merged with {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}: `a` is untouched, and
  // `b` recurses because both sides are maps.
  for (const Value& entry : over.items) {
    const auto own = std::ranges::find(items, entry.key, &Value::key);
    if (own == items.end()) {
      items.push_back(entry);
    } else if (entry.key == "children" && own->IsList() && entry.IsList()) {
      own->items.insert(own->items.end(), entry.items.begin(), entry.items.end());
    } else {
      own->Merge(entry);
    }
  }
}

std::string_view Value::Folder() const {
  const size_t slash = file.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : file.substr(0, slash);
}

std::string Value::FileName() const {
  // In a file of the folder "levels/03-cake", "cake" becomes "levels/03-cake/cake". The name is
  // returned without its extension, and there is no second try at the top folder when the file
  // beside is missing.
  const bool isBeside = Text().find('/') == std::string::npos && !Folder().empty();
  std::string name = isBeside ? fmt::format("{}/{}", Folder(), text) : text;
  if (!Content::Exists(name + ".yaml")) Fail(fmt::format("unknown file '{}'", text));
  return name;
}

}  // namespace Engine
