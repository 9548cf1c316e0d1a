// A breakfast to put together. A second after every item of `dragAndDrops` is delivered, `flash` cuts from
// the first `room` to the second, and 2.5 s later the level is won. Items say their lines; zones give the
// hint.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/goals/drop_area.h"

namespace Game::Scripts::GameCore::Levels {

class Level30 final : public BaseLevel {
 public:
  static void Describe(Schema<Level30>& schema);

  // Each sets the alpha of the slot of `skeletonFridge` that this entry of `nameSlots` names.
  void HideInFridge(int index) { skeletonFridge->SetSlotAlpha(nameSlots.at(index), 0); }
  void ShowInFridge(int index) { skeletonFridge->SetSlotAlpha(nameSlots.at(index), 1); }
  // Lifts and fades a lid, and then hides it.
  void FadeRiceJarLid(SpriteRenderer& lid);
  void Hint() override { ShowFirstPendingHint(dropAreas); }

  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  void CompleteDrop();
  Routine ShowEnd();

  List<DropArea> dropAreas;
  List<DragAndDrop> dragAndDrops;
  Ref<Skeleton> skeletonFridge;
  std::vector<std::string> nameSlots;
  List<Object> room;
  Ref<SpriteRenderer> flash;
  float flashDuration = 1;  // in and out together
  int dropCount = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
