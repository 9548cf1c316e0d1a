// A zone that takes exactly one item and gives a skeleton a new skin for it. Items find it by its object's
// tag.
#pragma once

#include "game/gameplay/goal.h"

namespace Engine {
class Skeleton;
}

namespace Game::Scripts::GameCore {

class DropAreaChangeSkin : public Component, public SwitchedGoal {
 public:
  static void Describe(Schema<DropAreaChangeSkin>& schema);

  // An item arrives; a deactivated zone gives no answer at all.
  void ChangeAnim(const EventList& onEnded, const Callback<>& onComplete, const Callback<>& onFailed);

  void OnValidate(Validation& validation) const override;

  std::string skinToChange;

 private:
  EventList actionTrigger;
  Ref<Skeleton> skeleton;
  bool changeSkin = false;
};

}  // namespace Game::Scripts::GameCore
