/*
 * Counts finished goals and wins when the count reaches the number of goals in the scene.
 * OnFirstFrame works out that total before any step can be counted, then SetUp empties the slots
 * and hides `_boy`. Each goal reports through CheckWin, which moves the progress bar and, at the
 * last step, plays the ending. Hint reads the goals themselves, not the count.
 */
#include "game/levels/pack1/level36.h"

#include "engine/scene/schema.h"
#include "game/gameplay/staging.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level36::Describe(Schema<Level36>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("_character", &Level36::_character);
  schema.Required("_boy", &Level36::_boy);
  schema.Required("_girl", &Level36::_girl);
  schema.Field("nameAttachment", &Level36::nameAttachment);
  schema.Field("nameAttachmentBoy", &Level36::nameAttachmentBoy);
  schema.Required("clickLight", &Level36::clickLight);
  schema.Required("clickPhone", &Level36::clickPhone);
  schema.Field("itemTargetSwipeHolds", &Level36::itemTargetSwipeHolds);
  schema.Field("itemTargetSwipeHoldsGirl", &Level36::itemTargetSwipeHoldsGirl);
  schema.Action("CheckWin", &Level36::CheckWin);
}

void Level36::OnValidate(Validation& validation) const {
  validation.Require(HasProgress, "'HasProgress' must be set");
  for (const auto& figure : {_character, _boy}) RequireAnimations(validation, figure, {"end"});
  RequireEachSlot(validation, _character, nameAttachment);
  RequireEachSlot(validation, _boy, nameAttachmentBoy);
}

void Level36::OnFirstFrame() {
  // The 2 stands for the light and the phone. With three swipes in the first group and two in the
  // second, stepWin is 7.
  stepWin = static_cast<int>(itemTargetSwipeHolds.size() + itemTargetSwipeHoldsGirl.size()) + 2;
  PassNotifications(itemTargetSwipeHolds, itemTargetSwipeHoldsGirl, List<Click>{clickLight, clickPhone});
  SetUp();
}

void Level36::SetUp() {
  ClearSlots(*_character, nameAttachment);
  ClearSlots(*_boy, nameAttachmentBoy);
  // `_girl` is not hidden here, so the scene itself must have her switched off at the start.
  Hide(_boy);
}

void Level36::CheckWin() {
  PlayCorrectSound();
  OnProgressChanged(++count, stepWin);
  // Equality lets the ending run at one count only.
  if (count != stepWin) return;
  Show(_girl);
  _boy->Play("end", false);
  _character->Play("end", false);
  OnWin();
}

void Level36::Hint() {
  if (ShowFirstPendingHint(itemTargetSwipeHolds)) return;
  if (!clickPhone->IsComplete) return OnShowHint(clickPhone->Hint());
  // The light comes last and is not tested for completion, as it is what remains once the other
  // goals are done.
  if (!ShowFirstPendingHint(itemTargetSwipeHoldsGirl)) OnShowHint(clickLight->Hint());
}

}  // namespace Game::Scripts::GameCore::Levels
