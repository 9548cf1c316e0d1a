// A swap of jobs in two scenes. In `scene1` the two bubbles show in turn, and the slots "nv_chong_tap_de"
// and "cap_lam_viec2" of `couple` start empty. When the items of `dragAndDrop1` are delivered, `flash` cuts
// to `scene2`, where each item of `dragAndDrop2` starts an errand. After the last errand it cuts back,
// `couple` plays "end", and the level is won. The items of the scene that shows give the hint, but say no
// lines.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/drag_and_drop.h"

namespace Game::Scripts::GameCore::Levels {

class Level31 final : public BaseLevel {
 public:
  static void Describe(Schema<Level31>& schema);

  // An errand, given as two digits: 0 for `husband` or 1 for `wife`, and an even n from 2 up. The figure
  // plays "idle<n>", goes off (he to the left, she to the right), comes back in "idle<n + 1>" with line (n -
  // 2) / 2 of its list, and rests in "idle1".
  void ChangeSkeleton(const std::string& number);
  // Locks the items of the second scene until an errand ends.
  void CheckDrag();
  // Slots of `couple`.
  void HideSlot(const std::string& slotName);
  void ShowSlot(const std::string& slotName);
  void Hint() override { ShowFirstPendingHint(scene1->IsActive() ? dragAndDrop1 : dragAndDrop2); }

  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  void OnCreate() override { DeactivateOnEnd(dragAndDrop2); }
  void CheckErrand(const std::string& number) const;
  void CountScene1();
  void CountScene2() { ++dropCount; }
  Routine ShowNextScene(Ref<Object> hideScene, Ref<Object> showScene, Callback<> callback);
  Routine RunAnimation(Ref<Skeleton> skeletonAnimation, int indexIdle, float start, float end,
                       std::string noti);
  void CheckWin();
  void EndGame() { couple->Play("end", true, Bind(this, &Level31::OnWin)); }

  Ref<Skeleton> couple, husband, wife;
  Ref<Object> chatHusband, chatWife, scene1, scene2;
  List<DragAndDrop> dragAndDrop1, dragAndDrop2;
  Ref<SpriteRenderer> flash;
  std::vector<std::string> notiHusband, notiWife;
  float timeWait = 3.5f;    // of each bubble
  float flashDuration = 1;  // in and out together
  float timeMove = 1;
  int dropCount = 0;  // in the present scene
  // World x.
  float husbandStart = 0, husbandEnd = -20, wifeStart = 0, wifeEnd = 20;
};

}  // namespace Game::Scripts::GameCore::Levels
