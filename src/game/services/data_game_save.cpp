/*
 * Reads and writes the player's progress in the preferences, single numbers directly and lists as
 * text pieces with a blank between them. Changing one element reads the whole list, replaces the
 * number in a copy and saves everything again, so a first change also stores the starting values.
 */
#include "game/services/data_game_save.h"

#include "engine/platform/platform.h"
#include "game/foundation/parse_int.h"
#include "game/services/stored_list.h"

using namespace SaveDataKey;
using Numbers = DataGameSave::Numbers;

namespace {

namespace Services = Game::Scripts::Services;

constexpr std::string_view kBlank = " ";

void SaveList(std::string_view key, const Numbers& numbers) {
  std::vector<std::string> pieces;
  for (const int number : numbers) pieces.push_back(std::to_string(number));
  Services::SaveList(key, pieces, kBlank);
}

Numbers GetList(std::string_view key, Numbers defaults, std::initializer_list<int> starting = {}) {
  // Without a stored list, the starting numbers go after the caller's defaults and do not replace
  // them: 5 with 100, 100, 100 gives four numbers. A stored list ignores both.
  if (!Prefs().Has(key)) {
    defaults.insert(defaults.end(), starting);
    return defaults;
  }
  Numbers numbers;
  for (const std::string& piece : Services::GetList(key, {}, kBlank)) numbers.push_back(ParseInt(piece));
  return numbers;
}

Numbers With(Numbers numbers, int index, int value) {
  // An index past the end throws, and so does a negative one, which turns into a huge number. The
  // callers then save nothing.
  numbers.at(static_cast<size_t>(index)) = value;
  return numbers;
}

std::string KeyOfDuckType(int idDuck) {
  // Only the first digit of the id enters the key, so 101 and 102 share one and 201 has another.
  return std::string(HIGHEST_LEVEL_DUCK_TYPE_) + std::to_string(idDuck).front();
}

}  // namespace

int DataGameSave::GetGem() { return Prefs().GetInt(GEM_KEY); }

void DataGameSave::SetGem(int gems) { Prefs().SetInt(GEM_KEY, gems); }

int DataGameSave::GetLevel() { return Prefs().GetInt(LEVEL_KEY, 1); }

void DataGameSave::SetLevel(int level) { Prefs().SetInt(LEVEL_KEY, level); }

Numbers DataGameSave::GetListPriceDuck(Numbers defaults) {
  return GetList(LIST_PRICE_KEY, std::move(defaults), {100, 100, 100});
}

void DataGameSave::SaveListPriceDuck(const Numbers& prices) { SaveList(LIST_PRICE_KEY, prices); }

void DataGameSave::SavePriceIndexList(int price, int index) {
  // Price comes first here, but With takes the index first. Price 250 at index 1 turns 100, 100,
  // 100 into 100, 250, 100.
  SaveListPriceDuck(With(GetListPriceDuck(), index, price));
}

Numbers DataGameSave::GetListID_ReserveSlot(Numbers defaults) {
  return GetList(LIST_DUCK_RESERVE_KEY, std::move(defaults), {101, -1, -1, -1, -1, -1, -1, -1});
}

void DataGameSave::SaveListID_ReserveSlot(const Numbers& ids) { SaveList(LIST_DUCK_RESERVE_KEY, ids); }

void DataGameSave::SaveIDIndexList_ReserveSlot(int idDuck, int indexSlot) {
  SaveListID_ReserveSlot(With(GetListID_ReserveSlot(), indexSlot, idDuck));
}

Numbers DataGameSave::GetListID_MainSlot(Numbers defaults) {
  return GetList(LIST_DUCK_MAIN_KEY, std::move(defaults), {-1, -1, -1, -1, -1});
}

void DataGameSave::SaveListID_MainSlot(const Numbers& ids) { SaveList(LIST_DUCK_MAIN_KEY, ids); }

void DataGameSave::SaveIDIndexList_MainSlot(int idDuck, int indexSlot) {
  SaveListID_MainSlot(With(GetListID_MainSlot(), indexSlot, idDuck));
}

int DataGameSave::GetHighestLevelDuckType(int idDuck) { return Prefs().GetInt(KeyOfDuckType(idDuck), -1); }

// Overwrites without comparing, so the caller decides what is highest: 101 saved after 103 leaves
// 101.
void DataGameSave::SetHighestLevelDuck(int idDuck) { Prefs().SetInt(KeyOfDuckType(idDuck), idDuck); }

Numbers DataGameSave::GetListMonsterByLevel(Numbers defaults) {
  // Has no starting numbers, so the defaults come back unchanged until a list is saved.
  return GetList(LIST_MONSTER_BY_LEVEL, std::move(defaults));
}

void DataGameSave::SaveListMonsterByLevel(const Numbers& ids) { SaveList(LIST_MONSTER_BY_LEVEL, ids); }

void DataGameSave::SaveIDBoss(int idBoss) {
  Numbers monsters = GetListMonsterByLevel();
  // Goes in front and shifts the others: 7 added to 3, 4 gives 7, 3, 4. A second call inserts
  // another, and saving the list afterwards would replace it.
  monsters.insert(monsters.begin(), idBoss);
  SaveListMonsterByLevel(monsters);
}
