// Any bytes as prefs.json: the store opens, and what it saves next can be read back.
#include "engine/platform/preferences.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

using namespace Engine;

// Writes the bytes to a file in a folder of its own, changes a value, saves, and opens the file a
// second time to compare.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string folder = std::filesystem::temp_directory_path() / "muddles-fuzz-XXXXXX";
  if (!mkdtemp(folder.data())) std::abort();
  const std::string file = folder + "/prefs.json";
  std::ofstream(file, std::ios::binary) << std::string(data, data + size);

  const LogCapture log;
  Preferences read(file);
  // Flipping the lowest bit gives a value other than the one read, so there is a change to save: 0
  // becomes 1, 7 becomes 6.
  read.SetInt("fuzzed", read.GetInt("fuzzed") ^ 1);
  read.SaveIfChanged();
  const Preferences again(file);
  const bool agree =
      again.GetInt("fuzzed", -2) == read.GetInt("fuzzed") && again.GetString("lat") == read.GetString("lat");
  if (!agree || log.warnings.size() > 1 || !log.errors.empty()) std::abort();
  std::filesystem::remove_all(folder);
  return 0;
}
