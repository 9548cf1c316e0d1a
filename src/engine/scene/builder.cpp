/*
 * Turns descriptions into a tree of objects with components, in passes over the whole batch. Make
 * first expands templates and creates the objects and components, keeping the components' fields
 * as unread Values in parts_. Build then reads those fields, calls OnLoaded, runs what the reader
 * postponed and validates. Fields wait until all objects exist so that a reference may point to
 * one described later. Faults gather in the shared reader, and a ContentError removes the new
 * objects again.
 */
#include "engine/scene/builder.h"

#include <fmt/core.h>

#include <cctype>
#include <deque>

#include "engine/scene/type_table.h"

namespace Engine {
namespace {

constexpr int kDeepestNesting = 40;

// The keys that belong to the object itself and not to a component. The table is built at the
// first call and kept, so pointers from Find stay valid; an unknown key gives null.
struct ObjectFields {
  static const TypeInfo& Info() {
    static const TypeInfo info = [] {
      TypeInfo described;
      Schema<Object> schema(described);
      schema.Field("name", &Object::name);
      schema.Field("tag", &Object::tag);
      schema.Field("layer", &Object::layer);
      schema.Field("order", &Object::order);
      schema.Field("at", &Object::localPosition);
      schema.Field("z", &Object::localZ);
      schema.Field("turn", &Object::localAngle);
      schema.Field("scale", &Object::localScale);
      schema.Custom("flip", [](Object& object, const Value& value, Reader& reader) {
        object.localYaw = ReadAs<bool>(value, reader) ? 180 : 0;
      });
      schema.Custom("active", [](Object& object, const Value& value, Reader& reader) {
        object.SetActive(ReadAs<bool>(value, reader));
      });
      return described;
    }();
    return info;
  }

  static const TypeInfo::Field* Find(std::string_view key) {
    const auto field = std::ranges::find(Info().fields, key, &TypeInfo::Field::name);
    return field == Info().fields.end() ? nullptr : &*field;
  }
};

// Replaces scalars such as "$speed" by the parameter of that name, at any depth. The whole rest of
// the text is the name, so "$a b" looks for "a b". An unknown name leaves the text as it is, and
// what was put in is not searched again.
void Substitute(Value& value, const Value& parameters) {
  if (value.IsScalar() && value.text.starts_with('$')) {
    if (const Value* given = parameters.Find(std::string_view(value.text).substr(1))) value.Merge(*given);
    return;
  }
  for (Value& item : value.items) Substitute(item, parameters);
}

// The description with the templates that it uses merged in; its `with` is not applied yet.
Value WithTemplates(const Value& description, int depth) {
  const Value* use = description.Find("use");
  if (!use) return description;
  // A template that uses itself would recurse without end; the depth limit turns that into an
  // error.
  if (depth > kDeepestNesting) use->Fail(fmt::format("'{}' uses itself", use->text));
  Value merged = WithTemplates(*LoadDocument(use->FileName()), depth + 1);
  if (!merged.IsMap()) use->Fail(fmt::format("'{}' is not a template", use->text));
  // Checked before the merge below, which would add the given names to the template's own and so
  // let any name pass.
  if (const Value* given = description.Find("with")) {
    const Value* offered = merged.Find("with");
    for (const Value& entry : given->Entries()) {
      if (!offered || !offered->Find(entry.key))
        entry.Fail(fmt::format("'{}' takes no '{}'", use->text, entry.key));
    }
  }
  // The description goes on top, so it overrides its template, just as that template overrode the
  // one it uses.
  merged.Merge(description);
  return merged;
}

class Builder {
 public:
  std::vector<Object*> Build(std::span<const Value> descriptions, Object& parent) {
    std::vector<Object*> tops;
    for (const Value& description : descriptions) {
      tops.push_back(&parent.CreateDormantChild({}));
      Make(*tops.back(), description, 0);
    }
    ForEachPart([this](Part& part) {
      // The cast to void* yields the address of the complete object, whatever place its Component
      // base has in it. The field readers get no type with the pointer.
      part.info->ReadFields(dynamic_cast<void*>(part.component), part.fields, reader_);
    });
    ForEachPart([](Part& part) { part.component->OnLoaded(); });
    reader_.RunPostponed();
    try {
      // Validation may rely on sound fields.
      reader_.ThrowIfFaulty();
      ForEachPart([this](Part& part) {
        Validation validation(reader_, part.fields);
        part.component->OnValidate(validation);
      });
      // Raises what validation has reported; the earlier call raised faults from building and
      // reading.
      reader_.ThrowIfFaulty();
    } catch (const ContentError&) {
      for (Object* top : tops) top->Destroy();
      throw;
    }
    return tops;
  }

 private:
  struct Part {
    Component* component;
    const TypeInfo* info;
    Value fields;
  };

  template <class Step>
  void ForEachPart(Step step) {
    for (Part& part : parts_) {
      // Set for each part in turn, so the reader knows whose fields it is working on.
      reader_.self = &part.component->GetObject();
      reader_.Try(part.fields, [&] { step(part); });
    }
  }

  void Make(Object& object, const Value& written, int depth) {
    reader_.Try(written, [&] {
      if (depth > kDeepestNesting) written.Fail("objects are nested too deeply");
      if (!written.Find("use") && !written.Find("with")) return MakeExpanded(object, written, depth);
      Value description = WithTemplates(written, 0);
      // Substitute gets a copy because it rewrites the whole description, `with` included. Given
      // a: 1 and b: $a, "$b" becomes the text "$a", not 1.
      if (const Value* parameters = description.Find("with")) Substitute(description, Value(*parameters));
      MakeExpanded(object, description, depth);
    });
  }

  // Sorts the entries by who takes them. Components come as capitalised keys or from shorthands
  // and are merged by name, so "components" ends with one set of fields for each. Keys left over
  // wait as options until the components are known.
  void MakeExpanded(Object& object, const Value& description, int depth) {
    Value components{Value::Kind::Map};
    std::vector<const Value*> options;
    for (const Value& entry : description.Entries()) {
      if (entry.key == "use" || entry.key == "with" || entry.key == "children") continue;
      reader_.Try(entry, [&] {
        if (const TypeInfo::Field* field = ObjectFields::Find(entry.key)) {
          // Read at once, unlike component fields, which stay unread until all objects are made.
          field->read(&object, entry, reader_);
        } else if (std::isupper(static_cast<unsigned char>(entry.key[0]))) {
          // Tested before the null case, because a component without fields is written as null and
          // must still be added.
          components.Merge(AsMap(entry).Under(entry.key));
        } else if (entry.IsNull()) {
          return;  // takes back what a template gave
        } else if (const TypeTable::Expansion* expand = types_.FindShorthand(entry.key)) {
          components.Merge((*expand)(entry));
        } else {
          options.push_back(&entry);
        }
      });
    }
    reader_.AddObject(object);

    // Parts from here to the end are this object's own. That holds only until children add theirs,
    // so the options must be applied before the children are made.
    const size_t firstPart = parts_.size();
    for (Value& fields : components.items) {
      reader_.Try(fields, [&] {
        const TypeTable::Type* type = types_.Find(fields.key);
        if (!type) fields.Fail(fmt::format("unknown component '{}'", fields.key));
        parts_.push_back({&object.Add(type->create()), type->info, std::move(fields)});
      });
    }
    for (const Value* option : options) reader_.Try(*option, [&] { ApplyOption(*option, firstPart); });

    if (const Value* children = description.Find("children")) {
      for (const Value& child : children->List()) Make(object.CreateChild({}), child, depth + 1);
    }
  }

  // Gives the option to every component of the object that lists its key, not just the first, and
  // fails if none does.
  void ApplyOption(const Value& option, size_t firstPart) {
    bool isTaken = false;
    for (size_t i = firstPart; i < parts_.size(); ++i) {
      for (const TypeInfo::Shorthand& shorthand : parts_[i].info->shorthands) {
        if (shorthand.key != option.key) continue;
        parts_[i].fields.Merge(option.Under(shorthand.field));
        isTaken = true;
      }
    }
    if (!isTaken)
      option.Fail(fmt::format("unknown key '{}': no component of this object takes it", option.key));
  }

  // A component may be written without fields.
  static Value AsMap(Value fields) {
    // Called for its check alone; the result is dropped. Setting the kind then makes an empty map
    // of a null.
    fields.Entries();
    fields.kind = Value::Kind::Map;
    return fields;
  }

  // Taken when the Builder is made, so the types must have been added by then.
  const TypeTable& types_ = TypeTable::Current();
  Reader reader_;
  std::deque<Part> parts_;
};

}  // namespace

std::vector<Object*> BuildObjects(std::span<const Value> descriptions, Object& parent) {
  return Builder().Build(descriptions, parent);
}

}  // namespace Engine
