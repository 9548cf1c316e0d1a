#include "engine/platform/preferences.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <filesystem>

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
    const rlimit tiny{4, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit usual_{};
  sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferencesTest : public testing::Test {
 protected:
  TemporaryFolder folder;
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
  ASSERT_TRUE(std::filesystem::remove(file));
  preferences.SetInt("count", 1);
  preferences.SaveIfChanged();
  EXPECT_THAT(folder.Names(), IsEmpty());
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKeptWithOneWarning) {
  const std::vector<std::string> damaged = {"",
                                            R"({"a": 1, "b)",
                                            "[1]",
                                            R"({"a": 1, "b": {}})",
                                            R"({"a": 1, "b": 1.5})",
                                            R"({"a": 1, "b": 4294967296})"};
  for (const std::string& bytes : damaged) {
    WriteFileAtomically(file, bytes);
    Preferences preferences(file);
    EXPECT_FALSE(preferences.Has("a")) << bytes;
    preferences.SetInt("fresh", 1);
  }
  EXPECT_THAT(log.warnings, SizeIs(damaged.size()));
  std::vector<std::string> kept;
  for (const std::string& name : folder.Names()) {
    if (name != "prefs.json") kept.push_back(ReadFile(folder / name));
  }
  EXPECT_EQ(kept, damaged);
  EXPECT_EQ(Preferences(file).GetInt("fresh"), 1);
}

TEST_F(PreferencesTest, AFullDiskGivesOneErrorKeepsTheOldFileAndIsTriedAgain) {
  WriteFileAtomically(file, R"({"count": 1})");
  {
    Preferences preferences(file);
    for (int count : {2, 3, 4}) {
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
    preferences.SetString("text", std::string(50'000, ' ') + std::to_string(version));
    preferences.SaveIfChanged();
  };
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
    for (; writer == 0; ++saved) save(preferences, saved + 1);
    while (saved == before) usleep(100);
    usleep(random.Whole(0, 5000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const Preferences found(file);
    ASSERT_GE(found.GetInt("version", -1), saved);
    ASSERT_TRUE(found.GetString("text").ends_with(" " + std::to_string(found.GetInt("version"))));
  }
  munmap(shared, sizeof(int));
}

}  // namespace
}  // namespace Engine
