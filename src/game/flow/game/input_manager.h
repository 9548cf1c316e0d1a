// A marker that scenes may carry. Input itself reaches components through the engine.
#pragma once

#include "game/foundation/prelude.h"

namespace Halcyra::Scripts::SceneController::Game {

class InputManager : public Component {};

}  // namespace Halcyra::Scripts::SceneController::Game
