// The options of one question.
#pragma once

#include "engine/scene/schema.h"
#include "game/foundation/prelude.h"

namespace Game::Scripts::GameCore::Levels {

struct GroupAnswer {
  static void Describe(Schema<GroupAnswer>& schema) { schema.Field("answers", &GroupAnswer::answers); }

  std::vector<std::string> answers;
};

}  // namespace Game::Scripts::GameCore::Levels
