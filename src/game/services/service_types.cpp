/*
 * Registers the service components in the type table, the audio manager among them.
 */
#include "game/services/service_types.h"

#include "engine/scene/type_table.h"
#include "game/audio/audio_manager.h"
#include "game/services/data_game_save.h"
#include "game/services/display_service.h"
#include "game/services/player_service.h"
#include "game/services/resource_service.h"

namespace Game {

void AddServiceTypes(TypeTable& types) {
  using namespace Scripts::Services;
  // Content finds a component by this string, so it must stay as content spells it, even if the
  // class is renamed.
  types.Add<Corvel::Audio::AudioManager>("AudioManager");
  types.Add<DataGameSave>("DataGameSave");
  types.Add<DisplayService>("DisplayService");
  types.Add<PlayerService>("PlayerService");
  types.Add<ResourceService>("ResourceService");
}

}  // namespace Game
