// Runs the first scene: keeps the services for the whole run and goes on to the menu.
#pragma once

#include "game/foundation/prelude.h"

namespace Halcyra::Scripts::SceneController::Entry {

class EntryController : public Component {
 public:
  static void Describe(Schema<EntryController>& schema);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Ref<Object> services;
};

}  // namespace Halcyra::Scripts::SceneController::Entry
