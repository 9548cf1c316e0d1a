// An empty folder that is removed, with all that is in it, when the object goes.
#pragma once

#include <string>
#include <vector>

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // Of what lies directly in it, sorted.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};
