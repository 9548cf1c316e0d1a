/*
 * Copies the other text when enabled and again at every frame, so later changes follow.
 */
#include "game/gameplay/helpers/echo.h"

#include "engine/scene/schema.h"

namespace Game::Scripts::GameCore {

void Echo::Describe(Schema<Echo>& schema) { schema.Field("of", &Echo::of); }

void Echo::Repeat() { GetObject().Get<Text>().text = of->text; }

}  // namespace Game::Scripts::GameCore
