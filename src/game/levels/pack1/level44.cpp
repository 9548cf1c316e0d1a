/*
 * Adds taps to the item goals of LateWinLevel and gives the scene actions for the girl, the phone
 * and the door. The phone is driven through SetAnimatorPhone alone, also when it is turned off
 * after a delay.
 */
#include "game/levels/pack1/level44.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

using namespace GameCore;
using namespace GameCore::Levels;

namespace {

// Shared by validation and the first frame, so the slot that is checked is the one that is
// emptied.
constexpr const char* kNet = "vay_2";

}  // namespace

void Level44::Describe(Schema<Level44>& schema) {
  schema.Base<LateWinLevel>();
  schema.Required("girl", &Level44::girl);
  schema.Required("phoneAnimator", &Level44::phoneAnimator);
  schema.Required("door", &Level44::door);
  schema.Required("dog", &Level44::dog);
  schema.Field("colLowerCabinet", &Level44::colLowerCabinet);
  schema.Action("BlockTheDoor", &Level44::BlockTheDoor);
  schema.Action("SetAnimatorPhone", &Level44::SetAnimatorPhone);
  schema.Action("TurnOffPhone", &Level44::TurnOffPhone);
  schema.Action("RemoteAttachmentGirl", &Level44::RemoteAttachmentGirl,
                [](Level44& self, const std::string& slotName) { CheckSlot(*self.girl, slotName); });
}

void Level44::OnValidate(Validation& validation) const {
  LateWinLevel::OnValidate(validation);
  RequireSlots(validation, girl, {kNet});
  RequireStates(validation, *phoneAnimator, {"Phone_open"});
  RequireTrigger(validation, *phoneAnimator, "off");
}

void Level44::OnFirstFrame() {
  LateWinLevel::OnFirstFrame();
  // GoalCount includes the taps, so they have to be counted as well; the base call before this
  // sets up what is inherited.
  CountTowardsGoal(clicks);
  PassNotifications(clicks);
  RemoteAttachmentGirl(kNet);
}

void Level44::RemoteAttachmentGirl(const std::string& slotName) {
  if (!girl) return Log::Error("The girl's skeleton is not assigned.");
  girl->ClearSlot(slotName);
}

void Level44::BlockTheDoor() {
  CallFunctionAfterTime(Bind(this, [this] { Show(door, dog); }), 1);
}

void Level44::TurnOffPhone() {
  CallFunctionAfterTime(Bind(this, [this] { SetAnimatorPhone("off"); }), 0.6f);
}

void Level44::SetAnimatorPhone(const std::string& state) {
  if (!phoneAnimator) return Log::Error("The phone's animator is not assigned.");
  // Turning off only sets the trigger and leaves the object shown. The words are matched exactly,
  // so "Off" ends in the warning below and changes nothing.
  if (state == "off") return phoneAnimator->SetTrigger("off");
  if (state != "on") return Log::Warning("Invalid input: Please use 'on' or 'off'.");
  Show(phoneAnimator);
  // Clears an "off" that may still be pending, which could otherwise act on the state that is
  // about to start.
  phoneAnimator->ResetTrigger("off");
  phoneAnimator->Play("Phone_open");
}
