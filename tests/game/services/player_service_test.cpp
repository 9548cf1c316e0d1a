/*
 * Checks the player's progress against the stored preferences: unlocked levels, hints, watched
 * videos and the day of the last gift. The service is one shared instance, so each stage gives it
 * fresh or prepared preferences to work on. Levels must be set up with InitLevel before they are
 * unlocked. Stored text may be old, damaged or out of range, and the tests fix what the service
 * makes of it.
 */
#include "game/services/player_service.h"

#include <gmock/gmock.h>

#include "game/services/stored_list.h"
#include "support/services_stage.h"
#include "support/temporary_folder.h"

namespace Game::Scripts::Services {
namespace {

using testing::ElementsAre;
using Testing::ServicesStage;
using testing::SizeIs;
using Testing::Surroundings;

PlayerService& Player() { return *PlayerService::Instance(); }

TEST(PlayerService, ProgressIsOnDiskAtTheEndOfTheFrame) {
  const TemporaryFolder folder;
  const std::string file = folder / "prefs.json";
  ServicesStage stage({}, {.preferences = std::make_shared<Preferences>(file)});
  Player().InitLevel(4);
  Player().UnlockLevel(2);
  Player().UpdateHint(2);
  Player().IncreaseVideoUnlockAllLevel();
  stage.calendar->SetLocalTime({2025, 3, 7}, 18, 30);
  Player().SaveDay();
  stage.Step();

  // Read through a second object while the first still lives, so the values must come from the
  // write at the end of the frame and not from a later clean-up.
  const Preferences saved(file);
  EXPECT_EQ(saved.GetString("lat"), "True~False~True~False");
  EXPECT_EQ(saved.GetInt("hnt"), 2);
  EXPECT_EQ(saved.GetInt("cva"), 1);
  EXPECT_EQ(saved.GetString("dt"), "07/03/2025 00:00:00");
  // Counting a video does not by itself unlock all levels.
  EXPECT_FALSE(saved.Has("ula"));
}

// The first level is open whatever was saved, missing levels are added locked, and extra saved
// ones are kept. In the damaged text the unreadable and empty pieces become False in place, so
// later levels keep their positions, and three bad pieces still make one error.
TEST(PlayerService, SavedLevelsSurviveAChangedCatalogueAndDamage) {
  const struct {
    const char *saved, *expected;
    size_t errors;
  } cases[] = {{"", "True~False~False", 0},
               {"False~TRUE", "True~True~False", 0},
               {"True~false~False~True", "True~False~False~True", 0},
               {"True~Tr?e~True~~True~", "True~False~True~False~True~False", 1}};
  for (const auto& [saved, expected, errors] : cases) {
    const Surroundings surroundings;
    surroundings.preferences->SetString("lat", saved);
    ServicesStage stage({}, surroundings);
    Player().InitLevel(3);
    EXPECT_EQ(Prefs().GetString("lat"), expected);
    EXPECT_THAT(stage.TakeErrors(), SizeIs(errors)) << saved;
  }
}

TEST(PlayerService, UnlockingStaysInsideTheList) {
  ServicesStage stage;
  Player().InitLevel(2);
  // Levels count from 0, so with two levels 2 is just past the end.
  Player().UnlockLevel(2);
  Player().UnlockLevel(-1);
  EXPECT_EQ(Prefs().GetString("lat"), "True~False");
  EXPECT_FALSE(Player().IsUnlockAllLevel());

  Player().UnlockAllLevelBtn();
  EXPECT_EQ(Prefs().GetString("lat"), "True~True");
  EXPECT_TRUE(Player().IsUnlockAllLevel());
  // A level added after everything was unlocked starts locked.
  Player().InitLevel(3);
  EXPECT_THAT(Player().ListLevelActive, ElementsAre(true, true, false));
}

TEST(PlayerService, HintsNeitherGoNegativeNorWrap) {
  ServicesStage stage;
  Player().UpdateHint(-1);
  EXPECT_EQ(Player().GetHint(), 0);
  // Adding 2 here would overflow an int; the count has to stop at INT_MAX.
  Prefs().SetInt("hnt", INT_MAX);
  Player().UpdateHint(2);
  EXPECT_EQ(Player().GetHint(), INT_MAX);

  // Negative stored values read as 0 and also count as 0 when added to: -5 plus 2 hints gives 2,
  // not -3.
  Prefs().SetInt("hnt", -5);
  Prefs().SetInt("cva", INT_MIN);
  EXPECT_EQ(Player().GetHint(), 0);
  EXPECT_EQ(Player().GetCountVideoUnlockAllLevel(), 0);
  Player().UpdateHint(2);
  Player().IncreaseVideoUnlockAllLevel();
  EXPECT_EQ(Player().GetHint(), 2);
  EXPECT_EQ(Player().GetCountVideoUnlockAllLevel(), 1);
}

TEST(PlayerService, TheGiftFollowsLocalCalendarDays) {
  ServicesStage stage;
  SimulatedCalendar& calendar = *stage.calendar;
  EXPECT_EQ(Player().GetDay(), 1);

  // The claim at 00:10 and the check at 23:59 are 22 h 49 min apart because the offset grows by an
  // hour. One minute later it is midnight and the gift is due, so dates are compared, not 24-hour
  // spans.
  calendar.utcOffsetSeconds = 3600;
  calendar.SetLocalTime({2025, 3, 30}, 0, 10);
  Player().SaveDay();
  calendar.utcOffsetSeconds = 7200;  // summer time begins: this day has 23 hours
  calendar.SetLocalTime({2025, 3, 30}, 23, 59);
  EXPECT_EQ(Player().GetDay(), 0);
  calendar.unixMilliseconds += 60'000;
  EXPECT_EQ(Player().GetDay(), 1);
  calendar.SetLocalTime({2026, 3, 30});
  EXPECT_EQ(Player().GetDay(), 365);
  calendar.SetLocalTime({2025, 3, 28});
  EXPECT_EQ(Player().GetDay(), 1) << "a claim day still to come is due";

  // The saved text follows the calendar's separators, and reading must accept the same ones.
  calendar.separators = {'.', ':'};
  Player().SaveDay();
  EXPECT_EQ(Prefs().GetString("dt"), "28.03.2025 00:00:00");
  EXPECT_EQ(Player().GetDay(), 0);
}

TEST(PlayerService, AClaimDayThatDoesNotParseOrIsStillToComeCountsAsDue) {
  ServicesStage stage;
  stage.calendar->SetLocalTime({2025, 3, 7});
  // Day comes first, so 01/13 has no valid month. Missing zeros, other separators, hour 24 and a
  // trailing space are refused too. Had 1/2/2025 been accepted, the answer would be 34 days, not
  // 1.
  for (const char* text :
       {"", "soon", "31/02/2025 00:00:00", "01/13/2025 00:00:00", "1/2/2025 00:00:00", "01.02.2025 00:00:00",
        "01/02/2025 24:00:00", "01/02/2025 00:00:00 ", "08/03/2025 00:00:00", "01/01/9999 00:00:00"}) {
    Prefs().SetString("dt", text);
    EXPECT_EQ(Player().GetDay(), 1) << text;
  }
}

TEST(StoredList, KeepsEmptyTextsAndRefusesTheSeparator) {
  ServicesStage stage;
  using Texts = std::vector<std::string>;
  // Trailing and inner empty texts must survive. A text containing ~ would come back as two, so it
  // is refused, and the list stored earlier stays as it was.
  SaveList("names", Texts{"a", "", "b", ""});
  EXPECT_THROW(SaveList("names", Texts{"c", "d~e"}), std::invalid_argument);
  EXPECT_THAT(GetList("names", Texts()), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(GetList("other", Texts{"usual"}), ElementsAre("usual"));
}

}  // namespace
}  // namespace Game::Scripts::Services
