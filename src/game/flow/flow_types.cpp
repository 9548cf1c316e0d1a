/*
 * Registers the component classes of the game's screens and popups in the type table. Each class
 * is paired with the string by which content refers to it.
 */
#include "game/flow/flow_types.h"

#include "engine/scene/type_table.h"
#include "game/flow/banner_room.h"
#include "game/flow/entry_controller.h"
#include "game/flow/game/car_script.h"
#include "game/flow/game/game_controller.h"
#include "game/flow/game/input_manager.h"
#include "game/flow/loading.h"
#include "game/flow/menu/main_controller.h"
#include "game/flow/menu/main_model.h"
#include "game/flow/popups/gift.h"
#include "game/flow/popups/not_connect.h"
#include "game/flow/popups/unlock_all_level.h"

namespace Game {

void AddFlowTypes(TypeTable& types) {
  using namespace Halcyra::Scripts::SceneController::Entry;
  using namespace Halcyra::Scripts::SceneController::Main;
  using namespace Scripts::SceneController::Game;
  // These strings are a contract with content: a class may be renamed freely in code, but changing
  // its string breaks the content that uses it.
  types.Add<EntryController>("EntryController");
  types.Add<Loading>("Loading");
  types.Add<BannerRoom>("BannerRoom");
  types.Add<MainController>("MainController");
  types.Add<MainView>("MainView");
  types.Add<LevelDisplay>("LevelDisplay");
  types.Add<GameController>("GameController");
  types.Add<GameView>("GameView");
  types.Add<Popup::Gift>("Gift");
  types.Add<Popup::UnlockAllLevel>("UnlockAllLevel");
  types.Add<Popup::NotConnect>("NotConnect");
  types.Add<MainModel>("MainModel");
  // Spelled out in full because these two live in Halcyra's Game namespace, not in the Game
  // namespace named by the using-directive above.
  types.Add<Halcyra::Scripts::SceneController::Game::InputManager>("InputManager");
  types.Add<Halcyra::Scripts::SceneController::Game::Entity::CarScript>("CarScript");
}

}  // namespace Game
