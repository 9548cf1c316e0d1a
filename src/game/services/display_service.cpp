/*
 * Each frame the internet's reachability is read from the network into WifiConnect. SetOrientation
 * shows or hides the request to turn the device.
 */
#include "game/services/display_service.h"

#include "engine/core/changes.h"
#include "engine/platform/platform.h"
#include "engine/scene/schema.h"

namespace Game::Scripts::Services {

void DisplayService::Describe(Schema<DisplayService>& schema) {
  schema.Field("changeOrientationGO", &DisplayService::changeOrientationGO);
  schema.Action("SetOrientation", &DisplayService::SetOrientation);
}

void DisplayService::CheckWifiConnection() {
  const Reachability reach = Platform::Current().network->Reach();
  // Compared before the assignment below, since afterwards the old and new answers could not be
  // told apart.
  if (reach != WifiConnect) Changes::Note();
  WifiConnect = reach;
}

void DisplayService::SetOrientation(int orientation) {
  changeOrientationGO->SetActive(orientation != 1 && orientation != 2 && Platform::Current().isMobile);
}

}  // namespace Game::Scripts::Services
