/*
 * Runs a level in two views: the third delivery starts the pan and switches the hint picture
 * through `phare`. The scene can also start the pan by itself, as MoveScene is an action.
 */
#include "game/levels/pack1/level45.h"

#include "engine/animation/tween.h"
#include "engine/graphics/camera.h"
#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

using namespace GameCore;
using namespace GameCore::Levels;

void Level45::Describe(Schema<Level45>& schema) {
  schema.Base<LateWinLevel>();
  schema.Required("hint1", &Level45::hint1);
  schema.Required("hint2", &Level45::hint2);
  schema.Required("police", &Level45::police);
  schema.Action("MoveScene", &Level45::MoveScene);
  schema.Action("CloseHint", &Level45::CloseHintPicture);
}

void Level45::OnValidate(Validation& validation) const {
  LateWinLevel::OnValidate(validation);
  RequireAnimations(validation, police, {"action", "begin"});
}

void Level45::CompleteDrop() {
  // Tested before the base handles this delivery, so 2 means two came earlier and this is the
  // third.
  if (dropCount == 2) {
    MoveScene();
    phare = 1;
  }
  LateWinLevel::CompleteDrop();
}

void Level45::MoveScene() {
  police->Play("action", true);
  // Pan and walk both last 3 s, so the end of the pan also serves as the end of the walk.
  Tween::MoveX(Camera::Mount(GetObject()), 12, 3).With(Ease::Linear).OnComplete(Bind(this, [this] {
    police->Play("begin", true);
  }));
  Tween::MoveX(police->GetObject(), 5, 3).With(Ease::Linear);
}

void Level45::Hint() { Show(phare == 1 ? hint2 : hint1); }

void Level45::CloseHintPicture() {
  ClearHintFlag();
  // Hides both, since `phare` may have changed while a picture was open.
  Hide(hint1, hint2);
}
