/*
 * Collects three flags from scene actions and turns them into an ending when CheckEndGame is
 * called. The flags start false and are never cleared, so the preparations may come in any order
 * and may be repeated. Hint reads the same flags to find the first one missing.
 */
#include "game/levels/pack1/level5.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level5::Describe(Schema<Level5>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("hangxom", &Level5::hangxom);
  schema.Required("coupleScare", &Level5::coupleScare);
  schema.Required("windowSke", &Level5::windowSke);
  schema.Required("nguoivo", &Level5::nguoivo);
  schema.Required("couple", &Level5::couple);
  schema.Required("danhnhau", &Level5::danhnhau);
  schema.RequiredText("hintWindow", &Level5::hintWindow);
  schema.RequiredText("hintElevator", &Level5::hintElevator);
  schema.RequiredText("hintPicture", &Level5::hintPicture);
  schema.RequiredText("hintDrag", &Level5::hintDrag);
  schema.Field("drags", &Level5::drags);
  schema.Field("clicks", &Level5::clicks);
  schema.Field("drops", &Level5::drops);
  schema.Action("Window", &Level5::Window);
  schema.Action("OpenElevator", &Level5::OpenElevator);
  schema.Action("Picture", &Level5::Picture);
  schema.Action("CheckEndGame", &Level5::CheckEndGame);
}

void Level5::OnValidate(Validation& validation) const {
  // These checks cover the animations that CheckEndGame plays, including those of endings a given
  // play may not reach.
  for (const auto& figure : {hangxom, nguoivo}) RequireAnimations(validation, figure, {"end"});
  RequireAnimations(validation, coupleScare, {"begin"});
  RequireAnimations(validation, windowSke, {"change"});
  RequireAnimations(validation, couple, {"idle"});
  RequireAnimations(validation, danhnhau, {"animation"});
}

void Level5::CheckEndGame() {
  // This is the only winning case and it returns here, so both branches below run on to OnLose.
  if (window && elevatorOpen) {
    Show(coupleScare);
    coupleScare->Play("begin", true);
    nguoivo->Play("end", true);
    hangxom->Play("end", true);
    Hide(couple);
    return OnWin();
  }
  // The lift must be shut at this point, as the case with both has already returned.
  if (window) {
    Hide(nguoivo, couple);
    Show(danhnhau);
    danhnhau->Play("animation", true);
  } else {
    couple->Play("idle", true);
    windowSke->Play("change", false);
    nguoivo->Play("end", true);
    if (elevatorOpen) hangxom->Play("end", true);
  }
  OnLose();
}

void Level5::Hint() {
  // The first missing preparation decides: with the window done and the lift shut, the lift's hint
  // is given even if the picture is done. With all three done, the hint is about dragging.
  OnShowHint(!window ? hintWindow : !elevatorOpen ? hintElevator : !picture ? hintPicture : hintDrag);
}

}  // namespace Game::Scripts::GameCore::Levels
