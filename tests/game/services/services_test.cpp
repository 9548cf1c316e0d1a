/*
 * Checks the level catalogue and the display service on a simulated stage. The catalogue is built
 * from YAML given to the stage, and its entries are found by their index, not by their position. A
 * faulty catalogue shows itself in two steps: it first offers no levels, then the next frame
 * throws the fault. The display service takes the network state once a frame, but reacts to an
 * orientation as soon as it is set.
 */
#include <gmock/gmock.h>

#include "game/services/display_service.h"
#include "game/services/resource_service.h"
#include "support/services_stage.h"

namespace Game::Scripts::Services {
namespace {

TEST(LevelCatalogue, FindsEntriesByIndexWithoutReadingTheirTemplates) {
  // One template is invalid YAML and the other is empty, so reading either while looking up an
  // entry would show up as an error.
  const ContentOverlay files({{"levels/broken.yaml", "{not: [even YAML"}, {"levels/empty.yaml", ""}});
  Testing::ServicesStage stage({}, {}, R"(
- {index: 1, prefabData: levels/broken, gameDetails: Second, isActive: false}
- {index: 0, prefabData: levels/empty, gameDetails: First}
- {index: 1, prefabData: levels/empty, gameDetails: Impostor}
)");
  const Data::GameLevelData& catalogue = ResourceService::Instance()->Catalogue();
  // The count includes the duplicate of index 1, so a count of 3 does not mean that index 2
  // exists: that lookup gives null and logs one error. For index 1 the first entry wins.
  EXPECT_EQ(catalogue.GetLevelCount(), 3);
  EXPECT_TRUE(catalogue.GetLevelByIndex(0)->IsActive());
  EXPECT_FALSE(catalogue.GetLevelByIndex(1)->IsActive());
  EXPECT_EQ(catalogue.GetLevelByIndex(1)->GameDetails(), "Second");
  EXPECT_EQ(catalogue.GetLevelByIndex(2), nullptr);
  EXPECT_THAT(stage.TakeErrors(), testing::ElementsAre("LEVEL: 2 Not Found"));
}

TEST(LevelCatalogue, RefusesAnIndexThatLeavesAGapWithItsLine) {
  const ContentOverlay files({{"levels/empty.yaml", std::string("{name: Empty}")}});
  for (const char* index : {"2", "-1"}) {
    Testing::ServicesStage stage({}, {},
                                 fmt::format(R"(
- {{index: 0, prefabData: levels/empty}}
- {{index: {}, prefabData: levels/empty}})",
                                             index));
    const auto faultOf = [](const std::function<void()>& read) {
      try {
        read();
      } catch (const ContentError& error) {
        return error.faults;
      }
      // Returned when nothing was thrown, so that a missing exception fails the comparison.
      return std::vector<std::string>{"it was taken"};
    };
    const std::vector<std::string> fault{
        fmt::format("config/levels.yaml:3: index {} leaves a gap: they must run from 0 to 1", index)};
    // Read when first asked for, it offers no levels; and the next frame ends the game with the fault.
    EXPECT_EQ(ResourceService::Instance()->Catalogue().GetLevelCount(), 0) << index;
    EXPECT_EQ(faultOf([&] { stage.Step(); }), fault) << index;
  }
}

TEST(DisplayService, FollowsTheNetworkFrameByFrame) {
  Testing::ServicesStage stage;
  for (const auto reach : {Reachability::None, Reachability::Carrier, Reachability::LocalNetwork}) {
    stage.network->reachability = reach;
    stage.Step();
    EXPECT_EQ(DisplayService::Instance()->WifiConnect, reach);
  }
}

TEST(DisplayService, AsksOnlyAPhoneThatIsNotUprightToTurn) {
  Testing::ServicesStage stage;
  for (const bool isMobile : {false, true}) {
    Platform::Current().isMobile = isMobile;
    // 3 and 0 ask for a turn, 1 and 2 do not. Alternating them makes the notice appear and
    // disappear again on a phone; elsewhere it must stay hidden.
    for (const int orientation : {3, 1, 0, 2}) {
      DisplayService::Instance()->SetOrientation(orientation);
      EXPECT_EQ(stage["TurnThePhone"].IsActive(), isMobile && orientation % 3 == 0) << orientation;
    }
  }
}

}  // namespace
}  // namespace Game::Scripts::Services
