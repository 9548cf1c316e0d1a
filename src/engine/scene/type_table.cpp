/*
 * Registers component types so that content can find them by name and code by a component's
 * dynamic type. Adding a type also registers the shorthands that add it, as functions that rewrite
 * a value.
 */
#include "engine/scene/type_table.h"

#include "engine/core/run_local.h"

namespace Engine {
namespace {

template <class Map, class Key>
const typename Map::mapped_type* Lookup(const Map& map, const Key& key) {
  const auto entry = map.find(key);
  return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace

TypeTable& TypeTable::Current() { return RunLocal<TypeTable>(); }

void TypeTable::Add(std::type_index id, Type type) {
  const auto [entry, isNew] = byName_.emplace(type.name, type);
  if (!isNew) throw std::logic_error("Two components are named " + type.name);
  // Points into `byName_`, so entries there must stay in place.
  byId_[id] = &entry->second;
  for (const TypeInfo::Shorthand& shorthand : type.info->shorthands) {
    if (!shorthand.addsComponent) continue;
    AddShorthand(shorthand.key, [name = type.name, field = shorthand.field](const Value& value) {
      // With the field `key` of Door, the value `brass` becomes Door with `key` set to `brass`.
      return (field.empty() ? value : value.Under(field)).Under(name);
    });
  }
}

void TypeTable::AddShorthand(std::string key, Expansion expansion) {
  if (!shorthands_.emplace(key, std::move(expansion)).second)
    throw std::logic_error("Two shorthands are named " + key);
}

const TypeTable::Type* TypeTable::Find(std::string_view name) const { return Lookup(byName_, name); }

const TypeTable::Type* TypeTable::Find(const Component& component) const {
  // Matches the exact dynamic type: an unregistered subclass gives null, even if its base is
  // registered.
  const auto* type = Lookup(byId_, std::type_index(typeid(component)));
  return type ? *type : nullptr;
}

const TypeTable::Expansion* TypeTable::FindShorthand(std::string_view key) const {
  return Lookup(shorthands_, key);
}

}  // namespace Engine
