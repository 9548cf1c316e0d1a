/*
 * Runs both sides of a seek-and-find picture: a found thing reports its id, fades in and puts its
 * marker away, while a miss is reported with its point in the world. Initialized supplies the id
 * and the callback that a find uses, so it belongs before the first tap.
 */
#include "game/gameplay/helpers/cat.h"

#include "engine/animation/tween.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "game/gameplay/helpers/drag_bg.h"
#include "game/gameplay/requirements.h"
#include "game/gameplay/staging.h"

namespace Game::Scripts::GameCore::Levels {

void Cat::Describe(Schema<Cat>& schema) {
  schema.Field("onEnded", &Cat::onEnded);
  schema.Field("spriteRenderer", &Cat::spriteRenderer);
  schema.Field("timeFaded", &Cat::timeFaded);
  schema.Field("hint", &Cat::hint);
  schema.Action("Hint", &Cat::Hint);
  schema.Action("DeActive", &Cat::DeActive);
}

void Cat::OnValidate(Validation& validation) const {
  RequireCollider(validation, *this);
  validation.Require(spriteRenderer && hint, "a hidden thing needs its spriteRenderer and its hint");
}

void Cat::Initialized(int newId, Callback<int> onComplete) {
  id = newId;
  OnCompleteCat = std::move(onComplete);
}

void Cat::Hint() { DragBG::ShowMarker(*hint); }

void Cat::OnCreate() {
  spriteRenderer->SetAlpha(0);
  hint->SetActive(false);
}

void Cat::OnPointerRelease() {
  if (!canActive || isTrigger) return;
  // Set before the callbacks, so a second release during the fade is not counted again.
  isTrigger = true;
  PlayCorrectSound();
  OnCompleteCat(id);
  Tween::Fade(*spriteRenderer, 1, timeFaded).OnComplete(Bind(this, onEnded));
  hint->SetActive(false);
}

void InCorrect::Describe(Schema<InCorrect>& schema) {
  schema.Field("distanceWrong", &InCorrect::distanceWrong);
}

void InCorrect::OnValidate(Validation& validation) const { RequireCollider(validation, *this); }

void InCorrect::OnPointerPress() { startPos = Pointer().position; }

void InCorrect::OnPointerRelease() {
  // The limit itself still counts as a tap. With a limit of 1, a move from (100, 100) to (100,
  // 101) passes, while one to (103, 104) is 5 long and is ignored.
  if (Distance(Pointer().position, startPos) > distanceWrong) return;
  onWrong(PointerInWorld());
  PlayWrongSound();
}

}  // namespace Game::Scripts::GameCore::Levels
