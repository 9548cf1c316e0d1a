// A class to send home, one child at a time; while one leaves, `door` is hidden and every item and tap is
// locked. An item's event lists call SetTypeItem and then ChangeSkeleton; a parent's tap calls FollowPapa or
// FollowMama, and needs `lockWhenFirtClick`, since unlocking frees every tap again. When items and parents
// together reach the number of `dropAreas`, `skeletonTeacher` plays "end" and the level is won.
//
// Only the level speaks: entry n - 1 of `lstNoti` for run n, 2 for the father and 6 for the mother. Items
// are hinted first, then taps.
#pragma once

#include "engine/animation/skeleton.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/click.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/goals/drop_area.h"

namespace Game::Scripts::GameCore::Levels {

class Level28 final : public BaseLevel {
 public:
  static void Describe(Schema<Level28>& schema);

  // Chooses "run1" to "run6". Runs 5 and 6 go by the world's origin; the others turn round at `posChild`.
  void SetTypeItem(const std::string& number) { tempTypeItem = "run" + number; }
  void ResetItem() { tempTypeItem.clear(); }
  // Sends the first child with that number in its name to `goEnd`, in the chosen run.
  void ChangeSkeleton(int indexChild);
  // The parent plays "idle" and "move" and takes the last child, who plays "run3".
  void FollowPapa() { Follow(skeletonPapa, 2); }
  void FollowMama() { Follow(skeletonMama, 6); }
  void Hint() override { ShowFirstPendingHint(lstDragAndDrop, click); }

  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override { WireCompletion(&Level28::CompleteDrop, lstDragAndDrop); }
  void CheckRun(const std::string& number) const;
  Ref<Skeleton> FindChild(int indexChild) const;
  void Follow(Ref<Skeleton> parent, int line);
  Routine Go(Ref<Skeleton> child, std::string name);
  Routine GoOut(Ref<Skeleton> child, Ref<Skeleton> parent);
  void Leave(Skeleton& child);
  void ActiveClick(bool isActive);
  void ShowNoti(int index) { OnNotiShow(lstNoti.at(index)); }
  void CompleteDrop();

  Ref<Object> door, posParent, posChild, goEnd;
  List<DragAndDrop> lstDragAndDrop;
  List<DropArea> dropAreas;
  List<Click> click;
  List<Skeleton> skeletonChildren;  // those still in the room
  Ref<Skeleton> skeletonPapa, skeletonMama, skeletonTeacher;
  std::vector<std::string> lstNoti;
  float timeDelay = 0.6f;  // before whoever leaves turns round
  std::string tempTypeItem;
  int dropCount = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
