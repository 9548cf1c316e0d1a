/*
 * Checks that the preferences store keeps its values through damaged files, a full disk and a
 * killed process. A store reads its file when constructed and writes changes in SaveIfChanged or
 * when destroyed, so the inner blocks in these tests decide when a file is written. A file that
 * can't be used in full is kept aside under another name, with one warning, and a fresh one takes
 * its place. The fixture gives each test its own folder and captures the log, where warnings and
 * errors are counted.
 */
#include "engine/platform/preferences.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "support/temporary_folder.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// While it lives, no file can grow beyond a few bytes.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Only the soft limit is lowered. The hard limit stays, since an ordinary process could not
    // raise it again and the destructor would fail to restore the usual size.
    const rlimit tiny{4, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    // The limit goes first, so that the signal regains its old handling once large writes are
    // allowed again.
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit usual_{};
  // Runs before the constructor's body, so the signal is ignored by the time the limit is in
  // force. By default SIGXFSZ kills the process; ignored, it lets the write fail with an error
  // instead.
  sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferencesTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  // Built from folder, which must therefore be declared before it.
  const std::string file = folder / "prefs.json";
  LogCapture log;
};

TEST_F(PreferencesTest, ValuesOutliveTheStoreInAFolderMadeForThem) {
  const std::string deep = folder / "new/folder/prefs.json";
  {
    Preferences first(deep);
    first.SetInt("count", -3);
    first.SetString("name", "Zoë \"Z\"\n");
  }
  const Preferences second(deep);
  EXPECT_EQ(second.GetInt("count"), -3);
  EXPECT_EQ(second.GetString("name"), "Zoë \"Z\"\n");
  EXPECT_EQ(second.GetInt("name", 7), 7);
  EXPECT_EQ(second.GetString("count", "none"), "none");
  EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(PreferencesTest, OnlyAChangeIsWritten) {
  Preferences preferences(file);
  preferences.SetInt("count", 1);
  preferences.SaveIfChanged();
  // With the file gone, a second write would show as a new file in the folder.
  ASSERT_TRUE(std::filesystem::remove(file));
  preferences.SetInt("count", 1);
  preferences.SaveIfChanged();
  EXPECT_THAT(folder.Names(), IsEmpty());
}

// What lies at a path, as a kept copy is compared: the bytes of a file, or the kind of anything else.
std::string Describe(const std::string& path) {
  // Looks at the link itself. Following it would lead to /dev/zero, which has no end to read to,
  // or to a target that does not exist.
  const auto status = std::filesystem::symlink_status(path);
  if (is_symlink(status)) return "link to " + std::filesystem::read_symlink(path).string();
  if (is_fifo(status)) return "pipe";
  if (is_directory(status)) return "folder";
  return ReadFile(path);
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKeptWithOneWarning) {
  // Each is made at the path, and should be found aside as described.
  const auto bytes = [&](const std::string& bytes) {
    // The bytes are captured by value, as the function runs long after this parameter is gone.
    return std::pair{std::function([this, bytes] { WriteFileAtomically(file, bytes); }), bytes};
  };
  // The fourth text needs its length of 9, or it would end at the zero byte. In the fifth, a raw
  // string, the file holds a backslash followed by xff, which is no JSON escape. Opening the pipe
  // for reading could block, as nothing writes to it.
  const std::pair<std::function<void()>, std::string> damaged[] = {
      bytes(""),
      bytes(R"({"a": 1, "b)"),
      bytes("[1]"),
      bytes(std::string("{\"a\"\0: 1}", 9)),
      bytes(R"({"a": 1, "b": "\xff"})"),
      bytes(R"({"a": 1, "b": ")" + std::string(2 << 20, 'x') + "\"}"),
      {[this] { std::filesystem::create_symlink("/dev/zero", file); }, "link to /dev/zero"},
      {[this] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "pipe"},
      {[this] { std::filesystem::create_directory(file); }, "folder"},
      {[this] { std::filesystem::create_symlink(folder / "gone", file); }, "link to " + folder / "gone"}};
  for (const auto& [make, kept] : damaged) {
    // Clears away the file that the previous round's store wrote when it was destroyed; a link,
    // pipe or folder can't be made at a path that is taken.
    std::filesystem::remove(file);
    make();
    Preferences preferences(file);
    EXPECT_FALSE(preferences.Has("a")) << kept.substr(0, 40);
    preferences.SetInt("fresh", 1);
  }
  EXPECT_THAT(log.warnings, SizeIs(std::size(damaged)));
  // Copies are numbered from the second on, so no earlier one is overwritten: .unreadable, then
  // .unreadable-2, up to .unreadable-10.
  for (size_t copy = 0; copy < std::size(damaged); ++copy) {
    const std::string aside =
        copy == 0 ? file + ".unreadable" : fmt::format("{}.unreadable-{}", file, copy + 1);
    EXPECT_EQ(Describe(aside), damaged[copy].second) << aside;
  }
  EXPECT_EQ(Preferences(file).GetInt("fresh"), 1);
}

TEST_F(PreferencesTest, AValueOfTheWrongKindIsLeftOutAndTheRestKept) {
  const std::map<std::string, std::string> usual = {
      {"lat", R"("True~True~True")"}, {"hnt", "2"}, {"Language", "2"}, {"cva", "1"}};
  // 2147483648 and -2147483649 lie one beyond the range of a 32-bit int, and 4294967296 would
  // become 0 if it were cut to 32 bits.
  const std::pair<std::string, std::string> wrong[] = {{"hnt", "2.5"},         {"hnt", "true"},
                                                       {"hnt", "null"},        {"hnt", "[1]"},
                                                       {"hnt", R"({"a":1})"},  {"hnt", "2147483648"},
                                                       {"hnt", "-2147483649"}, {"hnt", "1e308"},
                                                       {"hnt", "4294967296"},  {"hnt", std::string(100, '9')},
                                                       {"lat", R"(["True"])"}, {"lat", "null"},
                                                       {"cva", "{}"}};
  for (const auto& [key, value] : wrong) {
    // A new folder per case, so that the copy kept aside has the plain name without a number.
    const TemporaryFolder place;
    const std::string path = place / "prefs.json";
    std::string bytes = "{";
    for (const auto& [name, usualValue] : usual) {
      bytes +=
          fmt::format("{}\"{}\": {}", bytes.size() > 1 ? ", " : "", name, name == key ? value : usualValue);
    }
    WriteFileAtomically(path, bytes + "}");
    log.warnings.clear();
    {
      // Leaving this block destroys the store, which writes the file without the faulty key. That
      // is why the next store adds no second warning.
      const Preferences read(path);
      EXPECT_FALSE(read.Has(key)) << value;
      for (const auto& [name, usualValue] : usual) EXPECT_EQ(read.Has(name), name != key) << name;
      EXPECT_EQ(read.GetInt("Language"), 2);
      ASSERT_THAT(log.warnings, ElementsAre(testing::HasSubstr(fmt::format("\"{}\" is neither", key))));
    }
    EXPECT_EQ(ReadFile(path + ".unreadable"), bytes + "}") << value;
    const Preferences again(path);
    EXPECT_FALSE(again.Has(key));
    EXPECT_EQ(again.GetString("lat", "none"), key == "lat" ? "none" : "True~True~True");
    EXPECT_THAT(log.warnings, SizeIs(1)) << "the file is written again without " << key;
  }
}

TEST_F(PreferencesTest, AFullDiskGivesOneErrorKeepsTheOldFileAndIsTriedAgain) {
  WriteFileAtomically(file, R"({"count": 1})");
  {
    Preferences preferences(file);
    for (int count : {2, 3, 4}) {
      // Lives for one round, so the disk has room again when the store is destroyed at the end of
      // the block and saves the 4 it still holds.
      const FullDisk full;
      preferences.SetInt("count", count);
      preferences.SaveIfChanged();
    }
    EXPECT_THAT(log.errors, SizeIs(1));
    EXPECT_EQ(preferences.GetInt("count"), 4);
    EXPECT_EQ(Preferences(file).GetInt("count"), 1);
    EXPECT_THAT(folder.Names(), ElementsAre("prefs.json"));
  }
  EXPECT_EQ(Preferences(file).GetInt("count"), 4);
}

TEST_F(PreferencesTest, AKilledWriterLosesNothingThatItHadSaved) {
  const auto save = [](Preferences& preferences, int version) {
    preferences.SetInt("version", version);
    // The version also ends a long text, so a file written in part, or mixed from two saves, would
    // not match itself.
    preferences.SetString("text", std::string(50'000, ' ') + std::to_string(version));
    preferences.SaveIfChanged();
  };
  // Shared memory, so that the parent sees the count that the forked writer raises.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  std::atomic<int>& saved = *new (shared) std::atomic<int>(0);
  Preferences preferences(file);
  save(preferences, 0);

  RandomStream random;
  for (int kills = 0; kills < 200; ++kills) {
    const int before = saved;
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // The child stays in this loop until it is killed; the parent skips it. The count goes up
    // after a save has returned, so it stands for versions that must be on the disk.
    for (; writer == 0; ++saved) save(preferences, saved + 1);
    while (saved == before) usleep(100);
    // Varies the moment of the kill, so that it falls at different points of a save.
    usleep(random.Whole(0, 5000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const Preferences found(file);
    // The file may be one ahead: a writer killed between saving version 8 and raising the count
    // leaves 8 on the disk and 7 in the count.
    ASSERT_GE(found.GetInt("version", -1), saved);
    ASSERT_TRUE(found.GetString("text").ends_with(" " + std::to_string(found.GetInt("version"))));
  }
  munmap(shared, sizeof(int));
}

}  // namespace
}  // namespace Engine
