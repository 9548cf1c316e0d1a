/*
 * Sets the target frame rate to 60 on creation, then on the first frame keeps the services and
 * loads the menu through the loading helper.
 */
#include "game/flow/entry_controller.h"

#include "engine/scene/schema.h"
#include "game/flow/constants.h"
#include "game/flow/popup_helpers.h"

namespace Halcyra::Scripts::SceneController::Entry {

void EntryController::Describe(Schema<EntryController>& schema) {
  schema.Field("services", &EntryController::services);
}

void EntryController::OnCreate() { Time::SetTargetFrameRate(60); }

void EntryController::OnFirstFrame() {
  // Comes before the scene change, which the services have to outlast.
  services->KeepAcrossScenes();
  Utilities::PopupHelpers::LoadSceneWithLoaidng(Constants::MainScene, GetObject().GetScene());
}

}  // namespace Halcyra::Scripts::SceneController::Entry
