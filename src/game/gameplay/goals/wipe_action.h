// A step that is made by keeping a tagged object, such as a cloth, on this one for long enough in all.
#pragma once

#include "engine/physics/overlaps.h"
#include "game/gameplay/goal.h"

namespace Game::Scripts::GameCore {

class WipeAction : public Component, public Goal, public OverlapHandler {
 public:
  static void Describe(Schema<WipeAction>& schema);

  void OnValidate(Validation& validation) const override;

  // The tag of what wipes.
  std::string objectWipe;

 private:
  void OnOverlapStep(Collider& other) override;

  EventList onEnded;
  float requiredWipeDuration = 2;
  Ticks wipeTime = 0;
};

}  // namespace Game::Scripts::GameCore
