/*
 * Finds content files by relative path, first in the overlays held in memory and then in the
 * folder on disk. Overlays register themselves while they live, and a shared revision number rises
 * whenever they or the folder change.
 */
#include "engine/scene/content.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string folder;
std::vector<const ContentOverlay*> overlays;
int revision = 0;

// Searches from the newest overlay back, so the latest one wins. The pointer leads into that
// overlay's map and must not outlive the entry.
const std::string* FindOverlaid(std::string_view path) {
  for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
    if (const auto file = (*overlay)->files.find(path); file != (*overlay)->files.end()) return &file->second;
  }
  return nullptr;
}

}  // namespace

// Goes up twice from the running program: /opt/x/bin/app leads to /opt/x. If the link cannot be
// read, the path is relative to the working directory.
std::string SharedFile(std::string_view path) {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/muddles" / path;
}

const std::string& Content::Folder() {
  if (folder.empty()) folder = SharedFile("content");
  return folder;
}

void Content::SetFolder(std::string newFolder) {
  folder = std::move(newFolder);
  ++revision;
}

int Content::Revision() { return revision; }

bool Content::Exists(std::string_view path) {
  std::error_code ignored;
  return FindOverlaid(path) || fs::is_regular_file(fs::path(Folder()) / path, ignored);
}

std::string Content::Read(std::string_view path) {
  if (const std::string* text = FindOverlaid(path)) return *text;
  const fs::path file = fs::path(Folder()) / path;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("Cannot read " + file.string());
  std::ostringstream text;
  // An empty file is no error here and gives an empty string.
  text << stream.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> Content::List(std::string_view ending) {
  std::set<std::string> paths;
  std::error_code ignored;
  // A folder that cannot be opened yields no entries, leaving those of the overlays.
  for (const auto& entry : fs::recursive_directory_iterator(Folder(), ignored)) {
    if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(Folder()).string());
  }
  for (const ContentOverlay* overlay : overlays) {
    // The set keeps a path once even if it is also on disk.
    for (const auto& [path, text] : overlay->files) paths.insert(path);
  }
  std::erase_if(paths, [&](const std::string& path) { return !path.ends_with(ending); });
  return {paths.begin(), paths.end()};
}

ContentOverlay::ContentOverlay(std::map<std::string, std::string, std::less<>> files)
    : files(std::move(files)) {
  // The list holds this object's address, which is why an overlay cannot be copied.
  overlays.push_back(this);
  ++revision;
}

ContentOverlay::~ContentOverlay() {
  std::erase(overlays, this);
  ++revision;
}

}  // namespace Engine
