// The components that content may name. Each layer fills it through one explicit function.
#pragma once

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/schema.h"

namespace Engine {

class TypeTable {
 public:
  struct Type {
    std::string name;
    const TypeInfo* info;
    std::unique_ptr<Component> (*create)();
  };
  // Turns a shorthand's value into a map from component names to their fields.
  using Expansion = std::function<Value(const Value&)>;

  static TypeTable& Current();

  template <class T>
  void Add(std::string name) {
    Add(typeid(T), {std::move(name), &TypeOf<T>(),
                    []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }});
  }
  // For a shorthand that chooses among components; the plain ones are listed in a schema.
  void AddShorthand(std::string key, Expansion expansion);
  // The operations that event lists may call on any object.
  Schema<Object> ObjectSchema() { return Schema<Object>(objectInfo_); }

  // Null for what was never added.
  const Type* Find(std::string_view name) const;
  const Type* Find(const Component& component) const;
  const Expansion* FindShorthand(std::string_view key) const;
  const TypeInfo& ObjectInfo() const { return objectInfo_; }

 private:
  void Add(std::type_index id, Type type);

  std::map<std::string, Type, std::less<>> byName_;
  // Hashed, not ordered: where type names are not merged (32-bit ARM), the order of type_index mixes name and
  // address comparisons for classes in anonymous namespaces, and an ordered map then loses them.
  std::unordered_map<std::type_index, const Type*> byId_;
  std::map<std::string, Expansion, std::less<>> shorthands_;
  TypeInfo objectInfo_;
};

}  // namespace Engine
