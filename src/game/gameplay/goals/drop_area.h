// The place where dragged items belong. It takes one item at once (`noNeedAnim`), any number (`infinity`), or
// one for each of its animation steps.
#pragma once

#include "game/gameplay/goal.h"

namespace Engine {
class Skeleton;
}

namespace Game::Scripts::GameCore {

class DropArea : public Component, public SwitchedGoal, public DelayedToggles {
 public:
  static void Describe(Schema<DropArea>& schema);

  const std::string& CustomTag() const { return customTag; }

  // An item arrives; a deactivated zone gives no answer at all. An animated step first sends the item back
  // through `onFailed` and then accepts it.
  void ChangeAnim(const EventList& onEnded, const Callback<>& onComplete, const Callback<>& onFailed, int id);

  void OnValidate(Validation& validation) const override;

  std::string customTag;
  // In place of `noti`, for an item whose id is not 0.
  std::string noti1;

 private:
  void PlayContinuation();

  EventList actionTrigger, actionTrigger1;
  Ref<Skeleton> skeleton;
  // Entry n of each belongs to drop n, counted from 0: its animation, and the one that follows it.
  std::vector<std::string> animToChanges, animContinuous;
  std::vector<bool> loops, loopsContinues;
  bool noNeedAnim = false;
  bool infinity = false;
  bool deActiveWhenEnd = false;
  // Rejected drops count too.
  int currentAnim = -1;
};

}  // namespace Game::Scripts::GameCore
