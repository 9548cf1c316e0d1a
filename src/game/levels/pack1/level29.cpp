/*
 * Two separate paths meet here: finished items are counted by CompleteDrop, while the scene
 * reports through Girl or Monk who was served, and Serve judges the dish. They share `isEnd`,
 * which either path can set. Serve reads it at once, so a right last dish leads to "end1" only if
 * its item was counted first; otherwise the eater goes back to "begin".
 */
#include "game/levels/pack1/level29.h"

#include "engine/scene/schema.h"
#include "game/gameplay/staging.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

constexpr const char* kOpening = "No talking here, only eating! Eat up!";
constexpr const char* kGirlComplaint = "The food is really blank";
constexpr const char* kMonkComplaint = "I eat vegetarian and chant Buddha's name";
constexpr const char* kNapkin = "sung_1";

}  // namespace

void Level29::Describe(Schema<Level29>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("dragAndDrops", &Level29::dragAndDrops);
  schema.Required("girl", &Level29::girl);
  schema.Required("monk", &Level29::monk);
  schema.Action("Girl", &Level29::Girl);
  schema.Action("Monk", &Level29::Monk);
  schema.Action("SaveFoodPosition", &Level29::SaveFoodPosition);
  schema.Action("SaveDropPosition", &Level29::SaveDropPosition);
}

void Level29::OnValidate(Validation& validation) const {
  for (const auto& eater : {girl, monk})
    RequireAnimations(validation, eater, {"begin", "action1", "action2", "end1", "end2"});
  RequireAttachments(validation, girl, {kNapkin});
  for (const char* line : {kOpening, kGirlComplaint, kMonkComplaint}) validation.Says(line);
}

void Level29::OnFirstFrame() {
  OnNotiShow(kOpening);
  FillSlot(*girl, kNapkin);
  WireCompletion(&Level29::CompleteDrop, dragAndDrops);
  PassNotifications(dragAndDrops);
}

void Level29::CompleteDrop() {
  // With three items, the first two calls return here and the third wins.
  if (!CountCompletion(dropCount, dragAndDrops.size())) return;
  isEnd = true;
  OnWin();
}

void Level29::Girl(int id) { Serve(*girl, id == 0, kGirlComplaint); }

void Level29::Monk(int id) { Serve(*monk, id == 1, kMonkComplaint); }

void Level29::Serve(Skeleton& eater, bool isRight, const std::string& complaint) {
  // Girl(0) is right and ends here; Girl(1) goes on to the loss below.
  if (isRight) return PlayThen(eater, "action1", isEnd ? "end1" : "begin");
  isEnd = true;
  OnLose();
  OnNotiShow(complaint);
  PlayThen(eater, "action2", "end2", false);
}

void Level29::SaveDropPosition(Object& target) {
  // Without a remembered dish nothing moves. The dish stays remembered, so a second call moves the
  // same one again.
  if (currentFood) currentFood->SetPosition(target.Position());
}

}  // namespace Game::Scripts::GameCore::Levels
