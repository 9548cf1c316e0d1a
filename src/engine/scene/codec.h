// How each type of field is read from content. To make a type readable, give it one of
//   - `static void Describe(Schema<T>&)`, for a record with fields (schema.h);
//   - `EnumNames<T> NamesOf(T)` beside it, for an enumeration;
//   - a specialisation of Codec.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <optional>
#include <utility>

#include "engine/scene/reader.h"

namespace Engine {

template <class T>
struct Codec;

template <class T>
void Read(const Value& value, T& out, Reader& reader) {
  Codec<T>::Read(value, out, reader);
}

template <class T>
T ReadAs(const Value& value, Reader& reader) {
  T result{};
  Read(value, result, reader);
  return result;
}

// A text that will be translated, where an operation takes one.
struct Phrase {
  std::string text;
};

void ReadPlain(const Value& value, bool& out);
void ReadPlain(const Value& value, int& out);
void ReadPlain(const Value& value, int64_t& out);
void ReadPlain(const Value& value, float& out);
void ReadPlain(const Value& value, std::string& out);
void ReadPlain(const Value& value, Phrase& out);
void ReadPlain(const Value& value, Vec2& out);  // [x, y], or one number for both
void ReadPlain(const Value& value, Vec3& out);  // z may be left out
void ReadPlain(const Value& value, Color& out);
inline void ReadPlain(const Value& value, Value& out) { out = value; }

template <class T>
requires requires(const Value& value, T& out) { ReadPlain(value, out); }
struct Codec<T> {
  static void Read(const Value& value, T& out, Reader&) { ReadPlain(value, out); }
};

template <class T>
using EnumNames = std::vector<std::pair<std::string_view, T>>;

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(const Value& value, T& out, Reader&) {
    for (const auto& [name, member] : NamesOf(T{})) {
      if (name != value.Text()) continue;
      out = member;
      return;
    }
    value.Fail("unknown choice '" + value.text + "'");
  }
};

// The name of an enumeration's member, or nothing for a value that has none.
template <class T>
requires std::is_enum_v<T> std::string_view NameOf(T member) {
  for (const auto& [name, named] : NamesOf(member)) {
    if (named == member) return name;
  }
  return {};
}

// The object itself, or its component of type T.
template <class T>
T* PartOf(Object& object) {
  if constexpr (std::same_as<T, Object>) {
    return &object;
  } else {
    return object.Find<T>();
  }
}

template <class T>
struct Codec<Ref<T>> {
  static void Read(const Value& value, Ref<T>& out, Reader& reader) {
    out = value.IsNull() ? nullptr : PartOf<T>(reader.FindObject(value));
    if (!out && !value.IsNull()) value.Fail("'" + value.text + "' lacks the component that is wanted here");
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Value& value, std::vector<T>& out, Reader& reader) {
    out.clear();
    if (!ReadAll(value, out, reader)) {
      for (const Value& item : value.List()) out.push_back(ReadAs<T>(item, reader));
    }
  }

 private:
  static bool ReadAll(const Value&, auto&, Reader&) { return false; }
  template <std::derived_from<Component> C>
  static bool ReadAll(const Value& value, std::vector<Ref<C>>& out, Reader& reader) {
    if (value.text != "all") return false;
    for (Object* object : reader.Objects()) {
      if (C* component = object->Find<C>()) out.emplace_back(component);
    }
    return true;
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Value& value, std::optional<T>& out, Reader& reader) {
    out = value.IsNull() ? std::nullopt : std::optional(ReadAs<T>(value, reader));
  }
};

}  // namespace Engine
