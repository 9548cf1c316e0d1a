/*
 * Dresses the girl in three combined skins and judges the level by a count. Dress rebuilds her
 * whole look from a face, a body and a cup and remembers them in the `current` strings, so a
 * change to one part passes the other two back as they were. Finished drags and ChangeFace raise
 * `count`, and CheckWin compares it with `steps` at the moment it is called, so ending too early
 * loses.
 */
#include "game/levels/pack1/level24.h"

#include "engine/scene/schema.h"
#include "game/gameplay/staging.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

constexpr const char* kLosingFace = "Face/face3";
constexpr float kChatTime = 2;

}  // namespace

void Level24::Describe(Schema<Level24>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("girl", &Level24::girl);
  schema.Required("mom", &Level24::mom);
  schema.Required("son", &Level24::son);
  schema.Required("faceSkins", &Level24::faceSkins);
  schema.Required("bodySkins", &Level24::bodySkins);
  schema.Required("cupSkins", &Level24::cupSkins);
  schema.Field("dragAndDrops", &Level24::dragAndDrops);
  schema.Field("dropAreas", &Level24::dropAreas);
  schema.Field("clicks", &Level24::clicks);
  schema.Field("wipeObjects", &Level24::wipeObjects);
  schema.Required("steps", &Level24::steps);
  schema.Required("chat1", &Level24::chat1);
  schema.Required("chat2", &Level24::chat2);
  schema.Required("chat3", &Level24::chat3);
  schema.Required("textChat3", &Level24::textChat3);
  schema.Required("chatEnd", &Level24::chatEnd);
  schema.RequiredText("hintEnd", &Level24::hintEnd);
  schema.Action("ChangeFace", &Level24::ChangeFace);
  schema.Action("ChangeBody", &Level24::ChangeBody);
  schema.Action("ChangeCup", &Level24::ChangeCup);
  schema.Action("CheckWin", &Level24::CheckWin);
}

void Level24::OnValidate(Validation& validation) const {
  for (const auto* skins : {&faceSkins, &bodySkins, &cupSkins}) {
    // Dress gets entry 0 at the start and the Change methods pass entry 1, with no check of the
    // size there.
    validation.Require(skins->size() >= 2, "each list of skins needs a first and a changed look");
    for (const std::string& skin : *skins) RequireSkins(validation, girl, {skin});
  }
  RequireSkins(validation, girl, {kLosingFace});
  for (const auto& figure : {mom, son}) RequireAnimations(validation, figure, {"win", "lose"});
  RequireCount(validation, "chatEnd", chatEnd.size(), 2);
}

void Level24::OnCreate() {
  DeactivateOnEnd(dragAndDrops, dropAreas, clicks);
  Hide(chat1, chat2, chat3);
}

void Level24::OnFirstFrame() {
  Delay(kChatTime, Bind(this, [this] { StartRoutine(ShowInTurn({chat1, chat2}, kChatTime)); }));
  WireCompletion(&Level24::CompleteDrop, dragAndDrops);
  PassNotifications(clicks, dropAreas, wipeObjects);
  // Has to come before the Change methods, which reuse the `current` strings that this call fills.
  Dress(faceSkins[0], bodySkins[0], cupSkins[0]);
}

void Level24::ChangeFace() {
  ++count;
  Dress(faceSkins[1], currentBody, currentCup);
}

void Level24::Dress(const std::string& face, const std::string& body, const std::string& cup) {
  std::vector<std::string> parts;
  const auto wear = [&](const std::string& skin, std::string& worn, std::string_view complaint) {
    if (!girl->HasSkin(skin)) return Log::Write(Severity::Error, complaint);
    // `skin` can be `worn` itself, as when ChangeBody passes `currentFace`; the assignment then
    // changes nothing. A skin that isn't found doesn't get this far, so `worn` keeps the last one
    // that was.
    parts.push_back(worn = skin);
  };
  wear(face, currentFace, "Face skin not found: Face/face2");
  wear(body, currentBody, "Body skin not found: Body/body2");
  wear(cup, currentCup, "Body skin not found: Body/body2");
  WearCombinedSkin(*girl, parts);
}

void Level24::CheckWin() {
  StartRoutine(ShowFor(chat3, kChatTime));
  // ChangeBody and ChangeCup don't count. With `steps` at 5, four finished drags and one
  // ChangeFace win.
  const bool won = count >= steps;
  textChat3->text = chatEnd[won ? 0 : 1];
  won ? OnWin() : OnLose();
  for (const auto& figure : {mom, son}) figure->Play(won ? "lose" : "win", true);
  if (!won) Dress(kLosingFace, currentBody, currentCup);
}

void Level24::Hint() {
  if (!ShowFirstPendingHint(dropAreas, wipeObjects)) OnShowHint(hintEnd);
}

}  // namespace Game::Scripts::GameCore::Levels
