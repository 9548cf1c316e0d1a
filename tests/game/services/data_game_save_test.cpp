/*
 * Checks the saved numbers and lists both through the accessors and as raw preference texts, since
 * existing saves depend on those keys and formats. Lists are stored as numbers separated by
 * spaces. Changing one element of a list not yet stored writes out the whole starting list with
 * that element replaced.
 */
#include "game/services/data_game_save.h"

#include <gmock/gmock.h>

#include "support/stage.h"

TEST(DataGameSave, ChangesOneElementOfTheStartingListsAndKeepsTheStoredForm) {
  Testing::Stage stage;
  EXPECT_EQ(DataGameSave::GetGem(), 0);
  EXPECT_EQ(DataGameSave::GetLevel(), 1);
  DataGameSave::SetGem(12);
  DataGameSave::SetLevel(7);
  EXPECT_EQ(Prefs().GetInt("gem_key"), 12);
  EXPECT_EQ(Prefs().GetInt("level_key"), 7);
  EXPECT_EQ(DataGameSave::GetGem(), 12);
  EXPECT_EQ(DataGameSave::GetLevel(), 7);

  // The argument goes in front of the starting prices and is not stored: the save below still
  // begins from 100 100 100.
  EXPECT_THAT(DataGameSave::GetListPriceDuck({7}), testing::ElementsAre(7, 100, 100, 100));
  DataGameSave::SavePriceIndexList(250, 2);
  DataGameSave::SaveIDIndexList_ReserveSlot(305, 1);
  DataGameSave::SaveIDIndexList_MainSlot(202, 4);
  DataGameSave::SaveIDBoss(8);
  DataGameSave::SaveIDBoss(9);
  DataGameSave::SetHighestLevelDuck(305);

  EXPECT_EQ(Prefs().GetString("list_price_key"), "100 100 250");
  EXPECT_EQ(Prefs().GetString("list_duck_reserve_key"), "101 305 -1 -1 -1 -1 -1 -1");
  EXPECT_EQ(Prefs().GetString("list_duck_main_key"), "-1 -1 -1 -1 202");
  // The newest boss comes first.
  EXPECT_EQ(Prefs().GetString("list_monster_by_level"), "9 8");
  EXPECT_EQ(Prefs().GetInt("highest_level_duck_type_3"), 305);
  // 305 and 31 both lead to the entry for type 3, while 405 belongs to a type with nothing stored
  // and gives -1.
  EXPECT_EQ(DataGameSave::GetHighestLevelDuckType(31), 305);
  EXPECT_EQ(DataGameSave::GetHighestLevelDuckType(405), -1);

  // A stored empty list stays empty; the starting prices and the 7 are used only when nothing is
  // stored.
  DataGameSave::SaveListPriceDuck({});
  EXPECT_TRUE(DataGameSave::GetListPriceDuck({7}).empty());
}

TEST(DataGameSave, ABadIndexOrPieceThrowsAndStoresNothing) {
  Testing::Stage stage;
  // The starting list has three prices, so these are the nearest indexes outside 0 to 2.
  for (const int index : {-1, 3}) EXPECT_THROW(DataGameSave::SavePriceIndexList(1, index), std::out_of_range);
  EXPECT_FALSE(Prefs().Has("list_price_key"));

  Prefs().SetString("list_monster_by_level", "1 two");
  EXPECT_THROW(DataGameSave::SaveIDBoss(9), std::invalid_argument);
  EXPECT_EQ(Prefs().GetString("list_monster_by_level"), "1 two");
}
