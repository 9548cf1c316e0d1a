#include "tools/check.h"

#include <gmock/gmock.h>

#include "engine/scene/content.h"
#include "support/temporary_folder.h"

namespace Tools {
namespace {

using testing::StartsWith;

TEST(Check, ReportsEveryFaultOnceWithItsPlace) {
  const std::string shipped = Engine::Content::Folder();
  const TemporaryFolder empty;
  Engine::Content::SetFolder(empty.Path());
  const Engine::ContentOverlay content({
      {"art/kit.svg",
       "<svg><symbol id='good' viewBox='0 0 9 9'/>\n<symbol id='bad' viewBox='0 0 9 "
       "9'><mask/></symbol></svg>"},
      {"common/part.yaml", "{sprite: $picture, with: {picture: ~}, Material: {_Dir: $speed}}"},
      {"config/broken.yaml", "a: [1\n"},
      {"levels/01-a/level.yaml", "name: Level\nchildren:\n- {sprite: kit/bad}\n- {sprite: kit/missing}"},
      {"scenes/Fine.yaml", "- {use: common/part, with: {picture: kit/good}, Material: {_Dir: 1}}"},
      {"scenes/Menu.yaml", "- {name: A}\n- {Sprocket: {}}"},
  });
  EXPECT_THAT(
      FindContentFaults(),
      testing::ElementsAre(StartsWith("art/kit.svg:2: "), StartsWith("config/broken.yaml:"),
                           StartsWith("levels/01-a/level.yaml:4: "), StartsWith("scenes/Menu.yaml:2: ")));
  Engine::Content::SetFolder(shipped);
}

}  // namespace
}  // namespace Tools
