// Spawns every level of a catalogue in its first frame and writes two files into the data folder, one text a
// line: All_Strings.txt, of the goals that are shown at a level's start, and GameDetails.txt, of the
// descriptions.
#pragma once

#include <memory>

#include "game/foundation/prelude.h"
#include "game/services/game_level_data.h"

class GetAndWriteAllString : public Component {
 public:
  static void Describe(Schema<GetAndWriteAllString>& schema);

  // False before the first frame, and after a failure, which is logged.
  bool HasWritten() const { return hasWritten_; }

  std::shared_ptr<Game::Scripts::Data::GameLevelData> gameLevelData;

 private:
  void OnValidate(Validation& validation) const override;
  void OnFirstFrame() override;

  bool hasWritten_ = false;
};
