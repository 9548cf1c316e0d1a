// Two acts of `boygirl` and a shower of coins. The scene reports each item of `dragPhase1` to
// DragAndDropPhase1; if the last comes and GetBoy has not been called by the end of that frame, the level is
// lost. After GetBaby the pieces of `listMoneyPhase2`, all items, fly from `spawnPos` to where the scene put
// them. Won by `steps` deliveries from `dragAndDrops`. Zones speak and give the hint.
#pragma once

#include "engine/animation/skeleton.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/levels/shared/counted_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level13 final : public CountedLevel {
 public:
  static void Describe(Schema<Level13>& schema);

  void DragAndDropPhase1();
  // Each acts once, 1.5 s after the call. The first plays `animMove1`, `animMove2` and `animIdle1` and fires
  // `onEndedPhase1`; the second plays `animMove3` and `animMove4`, and `animIdle2` during the shower.
  void GetBoy();
  void GetBaby();

  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  size_t GoalCount() const override { return steps > 0 ? steps : 0; }
  Routine LoseWithoutBoy();
  Routine Act(std::vector<std::string> animations, Callback<> whenDone);
  Routine ShowerMoney();

  List<DragAndDrop> dragPhase1;
  Ref<Skeleton> boygirl;
  std::string animMove1, animMove2, animIdle1, animMove3, animMove4, animIdle2;
  EventList onEndedPhase1;
  List<Object> listMoneyPhase2;
  Ref<Object> spawnPos;
  int steps = 0;
  std::vector<Vec2> positionStart;
  bool isGetBoy = false, isGetBaby = false;
  int countPhase1 = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
