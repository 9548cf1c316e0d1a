/*
 * Goes through the level catalogue entry by entry, gathers the faults of the entries in one
 * Reader, and throws them together at the end, so that a bad entry does not hide those after it.
 */
#include "tools/catalogue_check.h"

#include <set>

#include "engine/scene/schema.h"
#include "game/gameplay/base_level.h"
#include "game/services/game_level_data.h"

namespace Tools {

void CheckCatalogue() {
  const std::shared_ptr<const Value> document = LoadDocument(kCatalogue);
  const auto count = static_cast<int>(document->List().size());
  std::set<int> taken;
  Reader reader;
  for (const Value& entry : document->List()) {
    reader.Try(entry, [&] {
      const auto level = ReadAs<Game::Scripts::Data::LevelData>(entry, reader);
      Validation validation(reader, entry);
      const std::string gap = Game::Scripts::Data::GameLevelData::GapFault(level.Index(), count);
      validation.Require(gap.empty(), gap);
      // The set refuses an index that it already holds, so of two entries with index 3 the later
      // one is faulted.
      validation.Require(taken.insert(level.Index()).second,
                         fmt::format("index {} is there twice", level.Index()));
      validation.Require(level.PrefabData().Build().Find<Game::Scripts::GameCore::BaseLevel>(),
                         fmt::format("the root of '{}' carries no level", level.PrefabData().Name()));
    });
  }
  reader.ThrowIfFaulty();
}

}  // namespace Tools
