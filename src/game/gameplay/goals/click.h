// A step that is made by tapping an object.
#pragma once

#include "engine/input/pointer_delivery.h"
#include "game/gameplay/goal.h"
#include "game/gameplay/goals/recoil.h"

namespace Engine {
class Skeleton;
}

namespace Game::Scripts::GameCore {

class Click : public Component, public SwitchedGoal, public DelayedToggles, public PointerHandler {
 public:
  static void Describe(Schema<Click>& schema);

  // Set by a tap. While it is set no tap counts, so a level may lock the goal with it.
  bool IsClick() const { return isClick; }
  void SetIsClick(bool value) { isClick = value; }

  void OnValidate(Validation& validation) const override;

  // Played on `skeleton`, one after the other; either may be empty.
  std::string animToChange, animToChange1;
  Callback<> OnComplete;
  Callback<const std::string&> OnShowHint;

 private:
  void OnPointerPress() override;
  void Animate();
  void Balk();

  EventList onComplete;
  Ref<Skeleton> skeleton;
  bool loop = false, loop1 = false;
  // Every tap counts, even after DeActive.
  bool infinity = false;
  bool lockWhenFirtClick = false;
  bool isClick = false;
  bool lockClick = false;
  // A tap that is not taken yet wobbles it.
  Recoil recoil;
};

}  // namespace Game::Scripts::GameCore
