// Cooking, with items from an interface tray beside those of the scene; the tray needs an object named
// "Holder". Won at once when the items of both lists are delivered. Zones give the hint.
#pragma once

#include "game/gameplay/goals/drag_and_drop_ui.h"
#include "game/levels/pack2/second_pack_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level53 final : public SecondPackLevel {
 public:
  static void Describe(Schema<Level53>& schema);

  // A second after the second call, `cuKhoaiNauChin` (cooked) replaces `cuKhoaiDangNau` (cooking).
  void IncreaseCoolStep();
  // Shows `heartVfx` for 1 s.
  void PlayHeartVFX();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  size_t GoalCount() const override { return dragAndDrops.size() + dragAndDropsUI.size(); }
  Routine ShowKhoai();

  List<DragAndDropUI> dragAndDropsUI;
  Ref<Object> heartVfx, cuKhoaiNauChin, cuKhoaiDangNau;
  int countCookStep = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
