#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "engine/scene/content.h"
#include "engine/ui/text.h"
#include "game/flow/constants.h"
#include "tools/monkey.h"
#include "tools/walk/aim.h"
#include "tools/walk/trials.h"
#include "tools/walk/walk.h"

namespace Tools {
namespace {

using namespace Engine;
using testing::HasSubstr;

struct WholeGame : testing::TestWithParam<bool> {};

TEST_P(WholeGame, IsWonFromTheFirstLevelToTheLastByPointerAlone) {
  std::vector<Walkthrough> wins;
  for (const CatalogueLevel& level : ListLevels()) wins.push_back(WinOf(level));
  ASSERT_FALSE(wins.empty());
  Screen::Resize(Screen::kDefaultSize);

  HeadlessGame game({.ads = GetParam()});
  game.ArriveAt(Constants::MainScene);
  game.finger.Tap(AimToPress(*FindObject("Tiles")->Children().front()).point);
  for (size_t i = 0; i < wins.size(); ++i) {
    SCOPED_TRACE(fmt::format("level {}", i + 1));
    game.RunFrame();
    Attempt attempt(game);
    ASSERT_EQ(FindObject("LevelTitle")->Get<Text>().text, fmt::format("LEVEL : {}", i + 1));
    Trial trial{{}, wins[i]};
    ASSERT_NO_THROW(trial.PlayInOrder(attempt));
    // The card may wait for the ending's last words.
    ASSERT_TRUE(game.Tap(i + 1 < wins.size() ? "NextButton" : "WinHomeButton", 10));
  }
  game.ArriveAt(Constants::MainScene);

  const auto& tiles = FindObject("Tiles")->Children();
  EXPECT_TRUE(AimToPress(*tiles[wins.size() - 1])) << "the menu opens at the level last played";
  EXPECT_FALSE(AimToPress(*tiles.front()));
  EXPECT_FALSE(FindObject("Lock"));
  EXPECT_THAT(game.log.warnings, testing::IsEmpty());
  EXPECT_EQ(game.adsSeen > 0, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Ads, WholeGame, testing::Bool(),
                         [](const auto& run) { return run.param ? "On" : "Off"; });

TEST(Monkey, FindsAnErrorAndADeadEnd) {
  const std::pair<const char*, const char*> cases[] = {
      {"{name: Trap, collider: [9, 9], Click: {onComplete: [self.SetParent(self)]}}", "error logged"},
      {"{name: Lid, order: 2000, canvas: screen, box: 000000}", "there is no way home"},
  };
  for (const auto& [fault, report] : cases) {
    const ContentOverlay content({
        {"config/levels.yaml", "- {index: 0, prefabData: small/level, icon: effects/icon-card}"},
        {"small/level.yaml", fmt::format("{{name: Level, Level41: {{}}, children: [{}]}}", fault)},
    });
    EXPECT_THAT([] { LetLoose({.level = 0, .seconds = 20}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(report)));
  }
  Screen::Resize(Screen::kDefaultSize);
}

}  // namespace
}  // namespace Tools
