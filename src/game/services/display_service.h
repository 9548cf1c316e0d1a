// Keeps the device's internet reachability at hand for the loading transition.
#pragma once

#include "engine/platform/network.h"
#include "game/foundation/prelude.h"
#include "game/foundation/singleton.h"

namespace Game::Scripts::Services {

class DisplayService : public Corvel::Utils::ManualSingletonMono<DisplayService> {
 public:
  DisplayService() { NotesOwnChanges(); }
  static void Describe(Schema<DisplayService>& schema);

  // As of the last frame.
  Reachability WifiConnect = Reachability::None;

  void CheckWifiConnection();
  // Shows the request to turn the phone, unless `orientation` is 1 or 2, the upright ones.
  void SetOrientation(int orientation);

 private:
  void OnFrame() override { CheckWifiConnection(); }

  Ref<Object> changeOrientationGO;
};

}  // namespace Game::Scripts::Services
