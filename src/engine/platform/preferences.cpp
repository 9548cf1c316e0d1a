/*
 * Keeps the entries in memory and writes the whole set back as one file. Construction reads and
 * parses that file, and on trouble keeps the old one aside; after that the setters only mark a
 * change, which SaveIfChanged or the destructor writes. An empty file_ means memory only. It is
 * also emptied when a faulty file cannot be kept aside, so that the original is not overwritten.
 */
#include "engine/platform/preferences.h"

#include <fmt/format.h>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace Engine {
namespace {

// A save of every level and setting is well under a kilobyte.
constexpr size_t kMostBytes = 1 << 20;

// Looks at the name itself without following a link, so a dangling link still counts as there.
bool Exists(const std::string& path) {
  std::error_code ignored;
  return exists(std::filesystem::symlink_status(path, ignored));
}

// Compares as double, since get<int> would turn 3000000000 into some other number. A 2.0 is parsed
// as a floating-point value and does not pass.
bool FitsInt(const nlohmann::json& value) {
  using Limits = std::numeric_limits<int>;
  return value.is_number_integer() && value.get<double>() >= Limits::min() &&
         value.get<double>() <= Limits::max();
}

}  // namespace

Preferences::Preferences(std::string file) : file_(std::move(file)) {
  if (!Exists(file_)) return;
  std::string bytes;
  std::vector<std::string> dropped;
  try {
    bytes = ReadRegularFile(file_, kMostBytes);
    // Assigned only when Parse returns, so a file that fails leaves the store empty.
    entries_ = Parse(bytes, dropped);
  } catch (const std::runtime_error& error) {
    MoveFileAside(error.what());
    return;
  }
  if (!dropped.empty()) KeepCopyAside(bytes, dropped);
}

Preferences::~Preferences() {
  if (changed_ || lastSaveFailed_) Save();
}

Preferences::Entries Preferences::Parse(const std::string& text, std::vector<std::string>& dropped) {
  // With exceptions off, a syntax error gives a discarded value, which is no object, so both
  // faults take the same throw.
  const auto object = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) throw std::runtime_error("not a JSON object");
  Entries entries;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) {
      entries[key] = value.get<std::string>();
    } else if (FitsInt(value)) {
      entries[key] = value.get<int>();
    } else {
      dropped.push_back(key);
    }
  }
  return entries;
}

std::string Preferences::AsideName() const {
  std::string aside = file_ + ".unreadable";
  // Passes over names in use: prefs.json.unreadable, then prefs.json.unreadable-2, then -3.
  for (int copy = 2; Exists(aside); ++copy) aside = fmt::format("{}.unreadable-{}", file_, copy);
  return aside;
}

void Preferences::KeepCopyAside(const std::string& bytes, const std::vector<std::string>& dropped) {
  const bool one = dropped.size() == 1;
  const std::string fault = fmt::format("\"{}\" {} neither a whole number nor a text",
                                        fmt::join(dropped, "\", \""), one ? "is" : "are");
  const std::string aside = AsideName();
  try {
    WriteFileAtomically(aside, bytes);
  } catch (const std::system_error& error) {
    Log::Warning("{}: {}, and the file cannot be copied aside ({}); progress will not be saved", file_, fault,
                 error.what());
    // Save writes nothing without a name, so the only full copy stays as it was.
    file_.clear();
    return;
  }
  Log::Warning("{}: {} and {} left out; the file is kept as {}", file_, fault, one ? "is" : "are", aside);
  // Written again without them, so that the next start finds the file clean.
  changed_ = true;
}

void Preferences::MoveFileAside(std::string_view reason) {
  const std::string aside = AsideName();
  std::error_code error;
  std::filesystem::rename(file_, aside, error);
  if (error) {
    Log::Warning("{} is unreadable ({}) and cannot be moved aside; progress will not be saved", file_,
                 reason);
    file_.clear();
  } else {
    Log::Warning("{} is unreadable ({}); kept as {}, starting afresh", file_, reason, aside);
  }
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Preferences::Has(std::string_view key) const { return entries_.contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, Entry value) {
  // An equal value of the same kind leaves changed_ alone, so setting it every frame writes
  // nothing.
  if (const auto found = entries_.find(key); found != entries_.end() && found->second == value) return;
  entries_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void Preferences::SaveIfChanged() {
  if (changed_) Save();
}

void Preferences::Save() {
  // Cleared before the attempt, so a failing disk is not tried again every frame; lastSaveFailed_
  // leaves the retry to the next change or the destructor.
  changed_ = false;
  if (file_.empty()) return;
  auto object = nlohmann::json::object();
  for (const auto& entry : entries_) {
    std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
  }
  try {
    // Bytes that are not valid UTF-8 become replacement characters; otherwise dump would throw a
    // type that this catch does not take.
    WriteFileAtomically(file_, object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    lastSaveFailed_ = false;
  } catch (const std::system_error& error) {
    if (!lastSaveFailed_) Log::Error("progress is not being saved: {}", error.what());
    lastSaveFailed_ = true;
  }
}

}  // namespace Engine
