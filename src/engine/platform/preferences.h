// The player's saved values: whole numbers and texts by key, kept as one flat JSON object.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class Preferences {
 public:
  // In memory only.
  Preferences() = default;
  // Backed by `file`, which need not exist. One that is not a JSON object in a regular file of modest size is
  // moved aside with a warning. In one that is, a value that is neither a whole number nor a text is left out
  // with a warning, and the file is copied aside as it was.
  explicit Preferences(std::string file);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool Has(std::string_view key) const;
  // A value of the other kind counts as absent.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);

  // The runtime calls this at the end of every frame. A failed write is reported once, and tried again with
  // the next change and when the store closes.
  void SaveIfChanged();

 private:
  using Entry = std::variant<int, std::string>;
  using Entries = std::map<std::string, Entry, std::less<>>;

  // Gives the keys of the values that it leaves out in `dropped`.
  static Entries Parse(const std::string& text, std::vector<std::string>& dropped);
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Entry value);
  std::string AsideName() const;
  void KeepCopyAside(const std::string& bytes, const std::vector<std::string>& dropped);
  void MoveFileAside(std::string_view reason);
  void Save();

  Entries entries_;
  std::string file_;
  bool changed_ = false;
  bool lastSaveFailed_ = false;
};

}  // namespace Engine
