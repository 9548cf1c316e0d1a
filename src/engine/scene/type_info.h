// What content may say of one type, with the type itself erased. A Schema fills it in.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/reader.h"

namespace Engine {

struct TypeInfo {
  // Every `void*` here points at the whole, most derived value.
  using Call = std::function<void(void* target)>;

  struct Field {
    std::string name;
    std::function<void(void* target, const Value&, Reader&)> read;
    bool isRequired = false;
  };
  struct Action {
    std::string name;
    size_t argumentCount;
    std::function<Call(void* target, std::span<const Value> arguments, Reader&)> bind;
  };
  // A lower-case key of the object that stands for a field, or with an empty `field` for the whole component.
  struct Shorthand {
    std::string key;
    std::string field;
    bool addsComponent;
  };

  std::vector<Field> fields;
  std::vector<Action> actions;
  std::vector<Shorthand> shorthands;

  // Reads every entry of the map into its field; faults go to the reader.
  void ReadFields(void* target, const Value& map, Reader& reader) const;
  const Action* FindAction(std::string_view name, size_t argumentCount) const;
  void Inherit(const TypeInfo& base, void* (*toBase)(void*));
};

}  // namespace Engine
