// The level catalogue, content/config/levels.yaml. Its indices run from 0 to the count minus one, in any
// order.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/picture.h"
#include "engine/scene/template.h"
#include "game/foundation/prelude.h"

namespace Game::Scripts::Data {

class GameLevelData {
 public:
  class LevelData {
   public:
    static void Describe(Schema<LevelData>& schema);

    // The number that the player sees, minus one.
    int Index() const { return index; }
    // The description, in English.
    const std::string& GameDetails() const { return gameDetails; }
    // Its root carries the level's BaseLevel. The file is read only when it is spawned.
    const Template& PrefabData() const { return prefabData; }
    const Picture& Icon() const { return icon; }
    // Listed in the menu, and a candidate for the next level.
    bool IsActive() const { return isActive; }

   private:
    int index = 0;
    std::string gameDetails;
    Template prefabData;
    Picture icon;
    bool isActive = true;
  };

  const std::vector<LevelData>& LevelDatas() const { return levelDatas; }
  int GetLevelCount() const { return static_cast<int>(levelDatas.size()); }
  // Null, with an error in the log, when no entry has that index.
  const LevelData* GetLevelByIndex(int levelIndex) const;
  // Why an entry's index is outside 0 to count - 1; empty when it is inside. A file with such an entry is
  // refused, since the menu and the game screen look up every index in that range.
  static std::string GapFault(int index, int count);

 private:
  friend struct Engine::Codec<GameLevelData>;

  std::vector<LevelData> levelDatas;
};

using LevelData = GameLevelData::LevelData;

}  // namespace Game::Scripts::Data

// The file is the bare list of entries.
template <>
struct Engine::Codec<Game::Scripts::Data::GameLevelData> {
  static void Read(const Value& value, Game::Scripts::Data::GameLevelData& out, Reader& reader);
};
