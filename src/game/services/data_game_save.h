// Gems, prices, slots and monsters in the preferences. Muddles' own progress is PlayerService's; it shares no
// key with this. A list is stored as numbers joined by blanks; reading one that holds anything else throws,
// and so does an index outside a list, which then stays as it was.
#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/prelude.h"

namespace SaveDataKey {

inline constexpr std::string_view GEM_KEY = "gem_key";
inline constexpr std::string_view LEVEL_KEY = "level_key";
inline constexpr std::string_view LIST_PRICE_KEY = "list_price_key";
inline constexpr std::string_view LIST_DUCK_RESERVE_KEY = "list_duck_reserve_key";
inline constexpr std::string_view LIST_DUCK_MAIN_KEY = "list_duck_main_key";
inline constexpr std::string_view LIST_MONSTER_BY_LEVEL = "list_monster_by_level";
inline constexpr std::string_view HIGHEST_LEVEL_DUCK_TYPE_ = "highest_level_duck_type_";

}  // namespace SaveDataKey

// Until a list is saved, its getter gives `defaults` followed by the list's starting elements.
class DataGameSave : public Component {
 public:
  using Numbers = std::vector<int>;

  static int GetGem();
  static void SetGem(int gems);
  static int GetLevel();  // from 1
  static void SetLevel(int level);

  static Numbers GetListPriceDuck(Numbers defaults = {});
  static void SaveListPriceDuck(const Numbers& prices);
  static void SavePriceIndexList(int price, int index);

  // An empty slot holds -1.
  static Numbers GetListID_ReserveSlot(Numbers defaults = {});
  static void SaveListID_ReserveSlot(const Numbers& ids);
  static void SaveIDIndexList_ReserveSlot(int idDuck, int indexSlot);
  static Numbers GetListID_MainSlot(Numbers defaults = {});
  static void SaveListID_MainSlot(const Numbers& ids);
  static void SaveIDIndexList_MainSlot(int idDuck, int indexSlot);

  // A duck's type is the first digit of its id. Gives the id last set for that type, or -1.
  static int GetHighestLevelDuckType(int idDuck);
  static void SetHighestLevelDuck(int idDuck);

  static Numbers GetListMonsterByLevel(Numbers defaults = {});
  static void SaveListMonsterByLevel(const Numbers& ids);
  // Puts the boss in front of the monsters.
  static void SaveIDBoss(int idBoss);
};
