// A surprise with four endings. The scene reports three preparations, and CheckEndGame then judges two of
// them; the picture only steers the hint. Taps and zones say their lines.
//
// With the window and the lift, `coupleScare` replaces `couple` and plays "begin", `nguoivo` (who comes
// home) and `hangxom` (the neighbour) play "end", and the level is won. With the window alone, `danhnhau`
// replaces `nguoivo` and `couple` and plays "animation". Without the window, `couple` plays "idle",
// `windowSke` "change" and `nguoivo` "end", as does `hangxom` if the lift is open.
#pragma once

#include "engine/animation/skeleton.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/click.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/goals/drop_area.h"

namespace Game::Scripts::GameCore::Levels {

class Level5 final : public BaseLevel {
 public:
  static void Describe(Schema<Level5>& schema);

  void Window() { window = true; }
  void OpenElevator() { elevatorOpen = true; }
  void Picture() { picture = true; }
  void CheckEndGame();

  void Hint() override;
  void OnValidate(Validation& validation) const override;

 private:
  void OnCreate() override { DeactivateOnEnd(drags, clicks, drops); }
  void OnFirstFrame() override { PassNotifications(clicks, drops); }

  Ref<Skeleton> hangxom, coupleScare, windowSke, nguoivo, couple, danhnhau;
  std::string hintWindow, hintElevator, hintPicture, hintDrag;
  List<DragAndDrop> drags;
  List<Click> clicks;
  List<DropArea> drops;
  bool window = false, elevatorOpen = false, picture = false;
};

}  // namespace Game::Scripts::GameCore::Levels
