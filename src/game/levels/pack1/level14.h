// A cat hunt on a background that the player pans, with covers (`clicks`) that a tap opens. Each marker of
// `hints` belongs to the cover with the same index; the level hides them at the start, and the cover's own
// event list hides its marker again. Once the scene has called IncreaseHintT, shut covers are hinted before
// cats.
#pragma once

#include "engine/scene/template.h"
#include "game/gameplay/goals/click.h"
#include "game/gameplay/helpers/drag_bg.h"
#include "game/levels/pack1/cat_hunt_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level14 final : public CatHuntLevel {
 public:
  static void Describe(Schema<Level14>& schema);

  void IncreaseHint() { ++hintCount; }
  void IncreaseHintT() { ++hintCountT; }

  void Hint() override;
  void OnValidate(Validation& validation) const override;

 private:
  void OnCreate() override;
  void SpawnWrong(Vec2 pos) override { Pool::Spawn(wrongPrefab, pos).SetParent(&*main); }
  void EndHunt() override { dragBG->SetCanDrag(false); }

  Ref<Object> main;  // what pans; wrong marks hang below it
  List<Object> hints;
  List<Click> clicks;
  Ref<DragBG> dragBG;
  int hintCount = 0;  // nothing depends on it
  int hintCountT = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
