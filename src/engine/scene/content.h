// The files under content/, reached by paths relative to it, such as "scenes/Entry.yaml".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Where something that ships with the program lies: in share/muddles beside its bin folder, built or
// installed.
std::string SharedFile(std::string_view path);

namespace Content {

// Found from the program's own place unless it is set.
const std::string& Folder();
void SetFolder(std::string folder);

bool Exists(std::string_view path);
// Throws when the file cannot be read.
std::string Read(std::string_view path);
// Every file with that ending, sorted.
std::vector<std::string> List(std::string_view ending);
// Changes when the folder or the overlays do: what was read before may then be out of date.
int Revision();

}  // namespace Content

// Files held in memory that stand in front of the folder's while this lives.
class ContentOverlay {
 public:
  explicit ContentOverlay(std::map<std::string, std::string, std::less<>> files = {});
  ~ContentOverlay();
  ContentOverlay(const ContentOverlay&) = delete;
  ContentOverlay& operator=(const ContentOverlay&) = delete;

  std::map<std::string, std::string, std::less<>> files;
};

}  // namespace Engine
