/*
 * Makes a folder of its own under the system's temporary one and deletes it at the end.
 */
#include "support/temporary_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "muddles-test-XXXXXX") {
  // mkdtemp replaces the X's in place, so path_ holds the real name afterwards.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code reports a failure without throwing, which a destructor must
  // not do.
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TemporaryFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}
