// Sticks to carry to their places on a background that the player pans, and that holds still while a stick
// is in the hand. The scene reports each placed stick to CompleteDrag; the last wins. The hint is a picture,
// `hint`, whose close button calls CloseHint.
#pragma once

#include "game/gameplay/base_level.h"
#include "game/gameplay/helpers/drag_bg.h"
#include "game/gameplay/helpers/drag_stick.h"

namespace Game::Scripts::GameCore::Levels {

class Level16 final : public BaseLevel {
 public:
  static void Describe(Schema<Level16>& schema);

  // Throws the next of `objToSpawns` from `spawnPos` 5 to 10 units up, as a child of `parentNew`.
  void Spawn();
  void CompleteDrag();

  void Hint() override;
  void CloseHint() override;

 private:
  void OnFirstFrame() override;
  void ActiveBG(bool state) { dragBG->SetCanDrag(!state); }

  Ref<Object> parentNew, spawnPos, hint;
  List<Object> objToSpawns;
  Ref<DragBG> dragBG;
  List<DragStick> dragSticks;
  size_t countSpawn = 0;
  int countDrag = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
