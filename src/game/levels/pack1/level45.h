// People (each a Person) to pose and to place, won when every item is delivered. At the third, the camera
// pans to world x 12 in 3 s while `police` walks to x 5 in "action", and then stands in "begin". The hint is
// a picture, `hint1` before that and `hint2` after, whose close button calls CloseHint.
#pragma once

#include "engine/animation/skeleton.h"
#include "game/levels/pack1/late_win_level.h"

class Level45 final : public GameCore::Levels::LateWinLevel {
 public:
  static void Describe(Schema<Level45>& schema);

  void MoveScene();
  // What scenes call CloseHint. It is not the virtual one, which the game screen calls.
  void CloseHintPicture();

  void Hint() override;
  void OnValidate(Validation& validation) const override;

 private:
  void CompleteDrop() override;

  Ref<Object> hint1, hint2;
  Ref<Skeleton> police;
  int phare = 0;  // 1 from the pan on
};
