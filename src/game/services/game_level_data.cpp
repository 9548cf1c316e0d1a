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
  const auto found = std::ranges::find(levelDatas, levelIndex, &LevelData::Index);
  if (found != levelDatas.end()) return &*found;
  Log::Error("LEVEL: {} Not Found", levelIndex);
  return nullptr;
}

}  // namespace Game::Scripts::Data

void Engine::Codec<Game::Scripts::Data::GameLevelData>::Read(const Value& value,
                                                             Game::Scripts::Data::GameLevelData& out,
                                                             Reader& reader) {
  Engine::Read(value, out.levelDatas, reader);
}
