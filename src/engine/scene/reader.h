// What a field needs while its file is read: the file's objects by name, and a place to report faults, so
// that one reading finds them all.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/scene/value.h"

namespace Engine {

class Reader {
 public:
  // The object whose component is being read; null in a data file.
  Object* self = nullptr;

  void AddObject(Object& object);
  const std::vector<Object*>& Objects() const { return objects_; }
  // Of several objects that match, the one that shares the nearest ancestor with `self`.
  Object& FindObject(const Value& name) const;

  // Runs `step`. If it throws, the fault is kept, placed at `where` unless it knows better, and reading goes
  // on.
  void Try(const Value& where, const std::function<void()>& step);
  // The same, once every field of the file is read and its components are loaded.
  void Later(const Value& where, std::function<void()> step);
  void RunPostponed();
  void ThrowIfFaulty();

 private:
  struct Postponed {
    Value where;
    Object* self;
    std::function<void()> step;
  };

  std::vector<Object*> objects_;
  std::multimap<std::string, Object*, std::less<>> byName_;
  std::vector<Postponed> postponed_;
  std::vector<std::string> faults_;
};

// Hears of every translatable text that content holds or that a loaded component will show.
struct TextListener {
  Callback<const std::string&, const Value&> OnText;
};
void NoteTranslatable(const std::string& text, const Value& where);

// Handed to Component::OnValidate. Throwing from there reports a fault too.
class Validation {
 public:
  Validation(Reader& reader, const Value& where) : reader_(reader), where_(where) {}

  void Require(bool condition, std::string_view message);
  // The component will pass this text, fixed in its code or composed by it, to the translation.
  void Says(const std::string& text) { NoteTranslatable(text, where_); }

 private:
  Reader& reader_;
  const Value& where_;
};

}  // namespace Engine
