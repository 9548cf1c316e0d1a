/*
 * Lowers a girl step by step as items are tied into a cord, then waits for a table to be put under
 * her. Each item reports to Rope, which hangs the new piece and moves her down; once
 * IsTablePhase() holds, the items are locked, the table is freed and WaitToWin takes over.
 * LoseChicken and LoseBread are the two losing paths, and both end in FallingGirl.
 */
#include "game/levels/pack1/level38.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

constexpr const char* kTableHint = "Pull the table below the girl";

}  // namespace

void Level38::Describe(Schema<Level38>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("girl", &Level38::girl);
  schema.Required("jungleMan", &Level38::jungleMan);
  schema.Required("mudder", &Level38::mudder);
  schema.Required("mainGirl", &Level38::mainGirl);
  schema.Required("stick", &Level38::stick);
  schema.Required("fallBread", &Level38::fallBread);
  schema.Required("dragAndDrops", &Level38::dragAndDrops);
  schema.Required("dragTable", &Level38::dragTable);
  schema.Required("collideTable", &Level38::collideTable);
  schema.Field("timeMove", &Level38::timeMove);
  schema.Field("maxPosX", &Level38::maxPosX);
  schema.Field("item", &Level38::item);
  schema.Action("LoseChicken", &Level38::LoseChicken);
  schema.Action("LoseBread", &Level38::LoseBread);
  schema.Action("ShowClothes", &Level38::ShowClothes,
                [](Level38& self, const std::string& name) { CheckAttachment(*self.jungleMan, name); });
  schema.Action("HideClothes", &Level38::HideClothes,
                [](Level38& self, const std::string& name) { CheckSlot(*self.jungleMan, name); });
}

void Level38::OnValidate(Validation& validation) const {
  RequireAtLeast(validation, "dragAndDrops", dragAndDrops.size(), 3);
  RequireAnimations(validation, girl, {"end", "drop"});
  RequireAnimations(validation, mudder, {"action"});
  validation.Says(kTableHint);
}

void Level38::OnFirstFrame() {
  for (const auto& rope : dragAndDrops) rope->OnCord = Bind(this, &Level38::Rope);
  PassNotifications(dragAndDrops);
  AllowTable(false);
}

// Dragging and the collider are switched together, so the table takes no part until the cord is
// finished.
void Level38::AllowTable(bool allowed) {
  dragTable->SetCanDrag(allowed);
  collideTable->SetEnabled(allowed);
}

void Level38::Rope(Object& tf, BoxCollider& box) {
  const float height = box.size.y;
  ++countHelp;
  tf.SetActive(true);
  // `item` is the local y of the next piece and drops by each piece's height. From 0, pieces of
  // height 2 and 1.5 hang at 0 and -2 and leave `item` at -3.5, while the girl is lowered by the
  // same heights.
  tf.localPosition = {0, item};
  item -= height;
  Tween::MoveLocalY(*mainGirl, mainGirl->localPosition.y - height, timeMove).With(Ease::Linear);
  if (!IsTablePhase()) return;
  AllowTable(true);
  SetDraggable(dragAndDrops, false);
  StartRoutine(WaitToWin());
}

// Checks once a frame, after waiting at least one, until the table's world x is less than 0.1 from
// maxPosX. With maxPosX at 4, 3.95 is close enough and 3.8 is not.
Routine Level38::WaitToWin() {
  do {
    co_await NextFrame();
  } while (std::abs(dragTable->GetObject().Position().x - maxPosX) >= 0.1f);
  Tween::MoveY(*mainGirl, -1, timeMove).With(Ease::Linear).OnComplete(Bind(this, &Level38::OnWin));
  girl->Play("end", false);
}

void Level38::LoseChicken() {
  const auto letFly = [this] { StartRoutine(ThrowStick()); };
  // Waits as long as Rope takes to lower the girl. letFly is captured by copy, since this function
  // has returned by the time it runs.
  Delay(timeMove, Bind(this, [this, letFly] { mudder->Play("action", false, Bind(this, letFly)); }));
}

Routine Level38::ThrowStick() {
  Show(stick);
  Tween::Rotate(*stick, 150, 0.5f);
  Tween::Move(*stick, girl->GetObject().Position(), 0.5f);
  co_await Seconds(0.5);
  // The target is relative to where the stick is after the wait, so it glances off the girl. The
  // 1.5 second spin runs on into the last move.
  Tween::Move(*stick, stick->Position() + Vec2(3, -1), 0.5f);
  Tween::Rotate(*stick, 360, 1.5f);
  FallingGirl();
  co_await Seconds(0.5);
  Tween::Move(*stick, stick->Position() + Vec2(3, -5), 1.5f);
}

void Level38::LoseBread() {
  Delay(timeMove, Bind(this, [this] {
          fallBread->Move();
          FallingGirl();
        }));
}

// Shared by both losses. She sinks to world y -3, below the -1 of the win, and the level is lost
// on arrival.
void Level38::FallingGirl() {
  girl->Play("drop", true);
  Tween::MoveY(*mainGirl, -3, timeMove).With(Ease::Linear).OnComplete(Bind(this, &Level38::OnLose));
}

void Level38::ShowClothes(const std::string& name) { FillSlot(*jungleMan, name); }

void Level38::HideClothes(const std::string& name) { jungleMan->ClearSlot(name); }

void Level38::Hint() {
  // The items are locked in this phase, so the hint turns to the table.
  if (IsTablePhase()) return OnShowHint(kTableHint);
  ShowFirstPendingHint(dragAndDrops);
}

}  // namespace Game::Scripts::GameCore::Levels
