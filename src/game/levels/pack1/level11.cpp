/*
 * Lowers the girl one piece of rope at a time and lets the background catch up on every second
 * piece. `girl` and `currentSpace` hold target heights, so they change at once while the tweens
 * follow.
 */
#include "game/levels/pack1/level11.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level11::Describe(Schema<Level11>& schema) {
  schema.Base<BaseLevel>();
  schema.Field("space", &Level11::space);
  schema.Field("timeMove", &Level11::timeMove);
  schema.Required("bg", &Level11::bg);
  schema.Required("mainGirl", &Level11::mainGirl);
  schema.Required("mainDrop", &Level11::mainDrop);
  schema.Required("giay", &Level11::giay);
  schema.Required("giay1", &Level11::giay1);
  schema.Required("dragAndDrops", &Level11::dragAndDrops);
  schema.Field("clicks", &Level11::clicks);
  schema.Field("girl", &Level11::girl);
  schema.Action("Complete", &Level11::Complete);
  schema.Action("Lose", &Level11::Lose);
  schema.Action("Help", &Level11::Help);
}

// Lose fetches this component from `mainDrop`.
void Level11::OnValidate(Validation& validation) const { RequireComponent<Moving>(validation, *mainDrop); }

void Level11::OnFirstFrame() {
  bg->localPosition = Vec2(0);
  for (const auto& item : dragAndDrops) {
    item->OnHelp = Bind(this, &Level11::Rope);
    item->SetScale(1.3f);
  }
  PassNotifications(dragAndDrops, clicks);
}

void Level11::Help() {
  ++countHelp;
  currentSpace += space;
}

void Level11::Rope(Object& tf) {
  Help();
  // With the defaults the first piece hangs at 9.2 - 9.2 = 0 and the second at -9.2, when
  // `currentSpace` is 18.4 and the background scrolls there.
  girl -= space;
  tf.SetActive(true);
  tf.localPosition = {0, girl};
  const auto scroll = [this, height = girl] {
    // `height` is this slide's own target. If another piece came meanwhile, `girl` has moved on
    // and only the newest slide may scroll. The count is read at the end of the slide and includes
    // calls of Help from the scene.
    const bool isLatestSlide = girl == height;
    if (isLatestSlide && countHelp % 2 == 0)
      Tween::MoveLocalY(*bg, currentSpace, timeMove).With(Ease::Linear);
  };
  Tween::MoveLocalY(*mainGirl, girl, timeMove).With(Ease::Linear).OnComplete(Bind(this, scroll));
}

void Level11::Lose() {
  Show(mainDrop);
  Hide(mainGirl);
  Show(giay);
  giay1->Move();
  // Measured from her target height, even if she is still sliding: at -9.2 the fall starts from
  // -14.2.
  mainDrop->localPosition.y = girl - 5;
  mainDrop->Get<Moving>().Move();
  OnLose();
}

}  // namespace Game::Scripts::GameCore::Levels
