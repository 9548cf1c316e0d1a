/*
 * Reads files whole, and replaces a file by writing a draft beside it and renaming that over the
 * target. System calls go through a Descriptor, which closes itself on return and on a throw
 * alike, and their failures become exceptions through Fail. A write must keep its order: lock the
 * folder, write and flush the draft, rename it, flush the folder.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Engine {
namespace {

// Reads errno, so it must come straight after the failed call. Callers pass a text built
// beforehand, so that building it cannot overwrite the error.
[[noreturn]] void Fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

class Descriptor {
 public:
  // If opening fails, the constructor throws and the destructor does not run, so close never sees
  // a negative number.
  Descriptor(const std::string& path, int flags, const std::string& failure)
      : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (number_ < 0) Fail(failure);
  }
  ~Descriptor() { close(number_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  operator int() const { return number_; }

 private:
  int number_;
};

void WriteDurably(const std::string& path, std::string_view bytes, const std::string& failure) {
  // Empties a draft left by a cut-off write. If the draft's name is a symbolic link, opening fails
  // instead of writing to the link's target.
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, failure);
  while (!bytes.empty()) {
    // May take only part of the bytes; the loop goes on with the rest, and tries again after a
    // signal.
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(written);
    } else if (errno != EINTR) {
      Fail(failure);
    }
  }
  // Must precede the rename, which could otherwise reach the disk before the bytes and leave a
  // cut-short file under the real name after a power cut.
  if (fsync(file) != 0) Fail(failure);
}

std::string ReadAll(int file, size_t mostBytes, const std::string& failure) {
  std::string bytes;
  char block[16384];
  // Asks for up to one byte beyond the limit, to tell a full file from one too long: with a limit
  // of 10 and 10 bytes read, it asks for 1 more, and getting it means too long. The request is
  // thus at least 1, and a count of 0 can only mean the end.
  while (const ssize_t count = read(file, block, std::min(sizeof block, mostBytes - bytes.size() + 1))) {
    if (count > 0) {
      bytes.append(block, count);
      if (bytes.size() > mostBytes) throw std::runtime_error(fmt::format("longer than {} bytes", mostBytes));
    } else if (errno != EINTR) {
      Fail(failure);
    }
  }
  return bytes;
}

}  // namespace

std::string ReadFile(const std::string& path) {
  const std::string failure = "cannot read " + path;
  // The limit is in effect none, yet small enough for ReadAll to add 1 to it. The temporary
  // Descriptor stays open until ReadAll has returned.
  return ReadAll(Descriptor(path, O_RDONLY, failure), std::string().max_size() - 1, failure);
}

std::string ReadRegularFile(const std::string& path, size_t mostBytes) {
  const std::string failure = "cannot read " + path;
  // Without blocking, so that opening a pipe does not wait for a writer.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY, failure);
  struct stat status {};
  // Examines the open descriptor, not the path, so the file checked is the very one that is read.
  if (fstat(file, &status) != 0) Fail(failure);
  if (!S_ISREG(status.st_mode)) throw std::runtime_error("not a regular file");
  return ReadAll(file, mostBytes, failure);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string failure = "cannot write " + path;
  // Made absolute first, because a bare name such as "save.dat" has no parent path to open.
  const auto folderPath = std::filesystem::absolute(path).parent_path();
  std::error_code error;
  std::filesystem::create_directories(folderPath, error);
  if (error) throw std::system_error(error, failure);

  // The draft has a fixed name, so that cut-off writes do not pile up. The lock keeps a second copy of the
  // program out of it.
  const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY, failure);
  // Held until the folder's descriptor closes on leaving the function, and so through the rename
  // or the removal of the draft.
  flock(folder, LOCK_EX);
  const std::string draft = path + ".tmp";
  try {
    WriteDurably(draft, bytes, failure);
    if (rename(draft.c_str(), path.c_str()) != 0) Fail(failure);
  } catch (const std::system_error&) {
    // The exception already carries its error code, so unlink may change errno.
    unlink(draft.c_str());
    throw;
  }
  // Puts the rename itself on the disk; before that, a power cut could bring the old file back.
  fsync(folder);
}

std::string UserDataFolder(std::string_view application) {
  std::filesystem::path base;
  // A relative or empty path counts as not set.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
    base = data;
  } else {
    if (const char* home = std::getenv("HOME"); home && *home) {
      base = home;
    } else if (const passwd* user = getpwuid(getuid())) {
      base = user->pw_dir;
    }
    base /= ".local/share";
  }
  return base / application;
}

}  // namespace Engine
