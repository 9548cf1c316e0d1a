// A rope that is too short, and a table to bring under it. All but two of `dragAndDrops` are rope: each
// hangs its `objectToActive` below the last, from local height `item` down, and lowers `mainGirl` by the
// height of its `boxArea`. After the last of them the items are switched off and `dragTable` can be panned;
// when it stands at world x `maxPosX`, which should be its limit, she plays "end", steps down to world y -1
// and the level is won. The other two items lose: she plays "drop" and falls to world y -3. Items speak and
// give the hint.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/helpers/drag_bg.h"
#include "game/gameplay/helpers/movers.h"

namespace Game::Scripts::GameCore::Levels {

class Level38 final : public BaseLevel {
 public:
  static void Describe(Schema<Level38>& schema);

  // `mudder` plays "action" and throws `stick`, which knocks her loose.
  void LoseChicken();
  // `fallBread` moves as she falls.
  void LoseBread();
  // Slots of `jungleMan`.
  void ShowClothes(const std::string& name);
  void HideClothes(const std::string& name);

  void Hint() override;
  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  void Rope(Object& tf, BoxCollider& box);
  bool IsTablePhase() const { return dragAndDrops.size() == countHelp + 2; }
  void AllowTable(bool allowed);
  Routine WaitToWin();
  Routine ThrowStick();
  void FallingGirl();

  Ref<Skeleton> girl, jungleMan, mudder;
  Ref<Object> mainGirl, stick;
  Ref<Moving> fallBread;
  List<DragAndDrop> dragAndDrops;
  Ref<DragBG> dragTable;
  Ref<CircleCollider> collideTable;
  float timeMove = 0.6f;  // of each slide and fall, and the pause before a loss
  float maxPosX = 0, item = 0;
  size_t countHelp = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
