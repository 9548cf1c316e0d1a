/*
 * Reads maps into fields, finds operations and copies a base type's entries into a derived one,
 * all through erased pointers. Inherited entries must be added before the type's own, since the
 * backward searches let the later entry win.
 */
#include "engine/scene/type_info.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

// A key written with nothing after it counts as missing too.
bool IsGiven(const Value* value) { return value && !(value->text.empty() && value->items.empty()); }

}  // namespace

// Both searches go backwards, so that what a type lists hides what it inherits under the same name.

void TypeInfo::ReadFields(void* target, const Value& map, Reader& reader) const {
  for (const Value& entry : map.Entries()) {
    // One Try per entry, so that a bad field does not keep the others from being read.
    reader.Try(entry, [&] {
      const auto field = std::ranges::find(fields.rbegin(), fields.rend(), entry.key, &Field::name);
      if (field == fields.rend()) entry.Fail(fmt::format("unknown field '{}'", entry.key));
      field->read(target, entry, reader);
    });
  }
  for (const Field& field : fields) {
    if (!field.isRequired || IsGiven(map.Find(field.name))) continue;
    reader.Try(map, [&] { map.Fail(fmt::format("the field '{}' is required", field.name)); });
  }
}

const TypeInfo::Action* TypeInfo::FindAction(std::string_view name, size_t argumentCount) const {
  const auto action = std::find_if(actions.rbegin(), actions.rend(), [&](const Action& candidate) {
    return candidate.name == name && candidate.argumentCount == argumentCount;
  });
  return action == actions.rend() ? nullptr : &*action;
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
  for (const Field& field : base.fields) {
    // The base's field is captured by reference, as its actions are below, so `base` must outlive
    // this type; TypeOf passes a static one.
    fields.push_back({field.name, [&field, toBase](void* target, const Value& value, Reader& reader) {
                        field.read(toBase(target), value, reader);
                      }});
    fields.back().isRequired = field.isRequired;
  }
  for (const Action& action : base.actions) {
    const auto bind = [&action, toBase](void* target, std::span<const Value> arguments,
                                        Reader& reader) -> Call {
      return
          [call = action.bind(toBase(target), arguments, reader), toBase](void* self) { call(toBase(self)); };
    };
    actions.push_back({action.name, action.argumentCount, bind});
  }
  for (const Shorthand& shorthand : base.shorthands) {
    // Inherited, such a key would be registered by both types, and TypeTable::Add throws for a key
    // used twice.
    if (!shorthand.addsComponent) shorthands.push_back(shorthand);
  }
}

}  // namespace Engine
