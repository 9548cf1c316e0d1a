/*
 * Names the fields of a level entry, looks levels up by index and reads the catalogue. Reading
 * decodes the whole list first and checks the indices afterwards, because the range allowed for
 * them depends on the final count.
 */
#include "game/services/game_level_data.h"

#include "engine/scene/schema.h"

namespace Game::Scripts::Data {

void LevelData::Describe(Schema<LevelData>& schema) {
  schema.Field("index", &LevelData::index);
  schema.Text("gameDetails", &LevelData::gameDetails);
  schema.Field("prefabData", &LevelData::prefabData);
  schema.Field("icon", &LevelData::icon);
  schema.Field("isActive", &LevelData::isActive);
}

const LevelData* GameLevelData::GetLevelByIndex(int levelIndex) const {
  // Entries may stand in any order, so an index is no position in the list. The pointer returned
  // leads into levelDatas and is good only while the catalogue lives.
  const auto found = std::ranges::find(levelDatas, levelIndex, &LevelData::Index);
  if (found != levelDatas.end()) return &*found;
  Log::Error("LEVEL: {} Not Found", levelIndex);
  return nullptr;
}

std::string GameLevelData::GapFault(int index, int count) {
  if (index >= 0 && index < count) return {};
  // With 3 entries, index 3 gives "index 3 leaves a gap: they must run from 0 to 2".
  return fmt::format("index {} leaves a gap: they must run from 0 to {}", index, count - 1);
}

}  // namespace Game::Scripts::Data

// An index that leaves a gap would leave the menu a level that it cannot find, so the file is refused with
// the entry's line.
void Engine::Codec<Game::Scripts::Data::GameLevelData>::Read(const Value& value,
                                                             Game::Scripts::Data::GameLevelData& out,
                                                             Reader& reader) {
  Engine::Read(value, out.levelDatas, reader);
  const std::span<const Value> entries = value.List();
  // The loop pairs entry i with level i, which holds only while both lists are equally long.
  if (entries.size() != out.levelDatas.size()) return;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string fault =
        Game::Scripts::Data::GameLevelData::GapFault(out.levelDatas[i].Index(), out.GetLevelCount());
    if (!fault.empty()) reader.Try(entries[i], [&] { entries[i].Fail(fault); });
  }
}
