// A piece of a content file: a scalar, a list or a map, which remembers where it was written.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Value {
  enum class Kind { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  std::string key;           // under which its map holds it
  std::string text;          // of a scalar
  std::vector<Value> items;  // of a list or a map, in file order
  std::string_view file;     // lasts as long as the process
  int line = 0;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  // These throw a ContentError when the value is of another kind. Null passes for an empty list or map, and
  // anything but a list for a list of one.
  const std::string& Text() const;
  float Number() const;
  std::span<const Value> List() const;
  std::span<const Value> Entries() const;
  const Value& At(std::string_view entryKey) const;
  // Throws for an entry whose key is not among `keys`.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  // Null when this is no map or has no such entry.
  const Value* Find(std::string_view entryKey) const;

  // A scalar, and a map of one entry, that count as written here.
  Value Scalar(std::string scalarText) const;
  Value Under(std::string entryKey) const;
  // Maps are merged key by key and `children` appended; anything else is replaced.
  void Merge(const Value& over);

  // "levels/03-cake" for a value of a file in that folder.
  std::string_view Folder() const;
  // The YAML file that this scalar names: a path below content/, or without a slash a file beside this one.
  std::string FileName() const;

  [[noreturn]] void Fail(std::string_view message) const;
};

// One fault or more in content, each a line of the form "file:line: what", and each once.
struct ContentError : std::runtime_error {
  explicit ContentError(std::vector<std::string> faults);
  ContentError(const Value& where, std::string_view message);

  std::vector<std::string> faults;

 private:
  ContentError(std::vector<std::string> distinct, int);
};

// Reads the YAML file `name` (no extension). The result is kept until a scene is unloaded.
std::shared_ptr<const Value> LoadDocument(std::string_view name);
void ForgetDocuments();

}  // namespace Engine
