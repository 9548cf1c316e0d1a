/*
 * Runs the text export on a catalogue of two tiny levels and checks the files it writes, its log
 * and its exit code. The fixture holds the levels in an overlay and gives each test a fresh output
 * folder; ExportTo passes a folder on as the command line would.
 */
#include "tools/export_texts.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/scene/content.h"
#include "support/temporary_folder.h"

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

struct TextExport : testing::Test {
  int ExportTo(const std::string& dataFolder) {
    CommandLine line("tool", "", {"--data-dir", dataFolder});
    return Tools::ExportTexts(line);
  }

  LogCapture log;
  TemporaryFolder folder;
  // The level with index 1 is listed first, and the bare one has neither objects nor gameDetails,
  // so the order and the empty case both show in the output.
  ContentOverlay content{{{"config/levels.yaml", R"(
- {index: 1, prefabData: sample/busy, icon: props/key, gameDetails: Find the Key}
- {index: 0, prefabData: sample/bare, icon: props/key, isActive: false}
)"},
                          {"sample/bare.yaml", "{name: Bare}"},
                          {"sample/busy.yaml", R"(
name: Busy
children:
  - {collider: {size: [1, 1], trigger: true}, WipeAction: {objectWipe: Cloth, hint: Rub}}
  - {collider: [1, 1], DropArea: {customTag: door, noNeedAnim: true, hint: Door, noti: Open, noti1: Again}}
  - {collider: [1, 1], DragAndDrop: {dropZoneName: door, hint: Drag}}
  - {collider: [1, 1], Click: {hint: Tap, noti: Open}}
  - {collider: [1, 1], Click: {hint: Hidden}, active: false}
)"}}};
};

// Texts are grouped by component: Click, DragAndDrop, DropArea, then WipeAction, though the level
// lists them the other way round. "Open" appears twice because repeats are kept, and "Hidden" is
// left out because its object is inactive. The descriptions follow the list, not the index, and
// the bare level still gets its empty line.
TEST_F(TextExport, WritesTheShownGoalsKindByKindAndEveryDescription) {
  EXPECT_EQ(ExportTo(folder.Path()), 0);
  EXPECT_THAT(log.errors, testing::IsEmpty());
  EXPECT_EQ(ReadFile(folder / "All_Strings.txt"), "Open\nTap\ndoor\nDrag\nOpen\nAgain\nDoor\nCloth\nRub\n");
  EXPECT_EQ(ReadFile(folder / "GameDetails.txt"), "Find the Key\n\n");
  EXPECT_THAT(log.infos, Contains("File saved at: " + folder / "GameDetails.txt"));
}

TEST_F(TextExport, AFileThatCannotBeWrittenIsAFailure) {
  // A plain file stands where the folder should be, so nothing can be created below it.
  WriteFileAtomically(folder / "file", "");
  EXPECT_EQ(ExportTo(folder / "file"), 1);
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(folder / "file")));
  EXPECT_THAT(log.infos, testing::Not(Contains(StartsWith("File saved at: "))));
}

TEST_F(TextExport, AnEmptyFolderIsRefusedBeforeAnythingIsWritten) {
  EXPECT_THAT([&] { ExportTo(""); },
              testing::ThrowsMessage<std::exception>(HasSubstr("an empty text names no folder")));
  EXPECT_THAT(log.infos, testing::Not(Contains(StartsWith("File saved at: "))));
}

TEST_F(TextExport, TheHelpCallsTheFolderDir) {
  CommandLine line("tool", "", {"--help"});
  // Capturing has to start before the call, as the help goes to standard output.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Tools::ExportTexts(line), 0);
  EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("--data-dir DIR"));
}
