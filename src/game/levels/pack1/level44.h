// A bedroom to make quiet, won when every item and every tap is done; the swatting itself is a
// MosquitoRacket. The slot "vay_2" of `girl` starts empty. Taps speak too, and are hinted after the items.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "game/levels/pack1/late_win_level.h"

class Level44 final : public GameCore::Levels::LateWinLevel {
 public:
  static void Describe(Schema<Level44>& schema);

  // After 1 s `door` and `dog` appear.
  void BlockTheDoor();
  // "on" shows `phoneAnimator` in its state "Phone_open"; "off" sets its trigger "off".
  void SetAnimatorPhone(const std::string& state);
  // The latter, after 0.6 s.
  void TurnOffPhone();
  // Empties a slot of `girl`.
  void RemoteAttachmentGirl(const std::string& slotName);
  void Hint() override { ShowFirstPendingHint(dragAndDrops, clicks); }

  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  size_t GoalCount() const override { return dragAndDrops.size() + clicks.size(); }

  Ref<Skeleton> girl;
  Ref<Animator> phoneAnimator;
  Ref<Object> door, dog;
  Ref<Collider> colLowerCabinet;  // the scene may name it; nothing uses it
};
