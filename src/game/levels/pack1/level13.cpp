/*
 * Plays two phases, each started by a scene action and told through timed animations. GetBoy must
 * come no later than the frame of the last phase 1 drop, or the level is lost. GetBaby leads to
 * the money, which flies from one spot to the places it had in the scene.
 */
#include "game/levels/pack1/level13.h"

#include <utility>

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level13::Describe(Schema<Level13>& schema) {
  schema.Base<CountedLevel>();
  schema.Required("dragPhase1", &Level13::dragPhase1);
  schema.Required("boygirl", &Level13::boygirl);
  schema.Required("animMove1", &Level13::animMove1);
  schema.Required("animMove2", &Level13::animMove2);
  schema.Required("animIdle1", &Level13::animIdle1);
  schema.Required("animMove3", &Level13::animMove3);
  schema.Required("animMove4", &Level13::animMove4);
  schema.Required("animIdle2", &Level13::animIdle2);
  schema.Field("onEndedPhase1", &Level13::onEndedPhase1);
  schema.Required("listMoneyPhase2", &Level13::listMoneyPhase2);
  schema.Required("spawnPos", &Level13::spawnPos);
  schema.Required("steps", &Level13::steps);
  schema.Action("DragAndDropPhase1", &Level13::DragAndDropPhase1);
  schema.Action("GetBoy", &Level13::GetBoy);
  schema.Action("GetBaby", &Level13::GetBaby);
}

void Level13::OnValidate(Validation& validation) const {
  CountedLevel::OnValidate(validation);
  RequireAnimations(validation, boygirl, {animMove1, animMove2, animIdle1, animMove3, animMove4, animIdle2});
  // The list holds plain objects, so the component is checked on each one.
  for (const auto& piece : listMoneyPhase2) RequireComponent<DragAndDrop>(validation, *piece);
}

void Level13::OnFirstFrame() {
  // Kept in list order, because ShowerMoney pairs piece and place by index.
  for (const auto& piece : listMoneyPhase2) positionStart.push_back(piece->Position());
  Hide(listMoneyPhase2);
  CountedLevel::OnFirstFrame();
}

void Level13::DragAndDropPhase1() {
  if (CountCompletion(countPhase1, dragPhase1.size())) StartRoutine(LoseWithoutBoy());
}

Routine Level13::LoseWithoutBoy() {
  // GetBoy may be called later in the same frame as the last drop, so the verdict waits until the
  // frame is over.
  co_await EndOfFrame();
  if (!isGetBoy) OnLose();
}

void Level13::GetBoy() {
  // Sets the flag and tests its old value in one go, so a repeated call does nothing. It is set
  // before the animations start, in time for LoseWithoutBoy.
  if (std::exchange(isGetBoy, true)) return;
  const auto finish = [this] {
    onEndedPhase1();
    boygirl->Play(animIdle1, true);
  };
  // The idle is played once as part of the row, and `finish` then loops it.
  StartRoutine(Act({animMove1, animMove2, animIdle1}, Bind(this, finish)));
}

void Level13::GetBaby() {
  if (std::exchange(isGetBaby, true)) return;
  const auto finish = [this] {
    StartRoutine(ShowerMoney());
    boygirl->Play(animIdle2, true);
  };
  StartRoutine(Act({animMove3, animMove4}, Bind(this, finish)));
}

// Both parameters are taken by value because the routine goes on after its caller returns;
// references to the caller's temporaries would dangle across the wait.
Routine Level13::Act(std::vector<std::string> animations, Callback<> whenDone) {
  co_await Seconds(1.5);
  PlayInTurn(boygirl, animations, whenDone);
}

Routine Level13::ShowerMoney() {
  co_await Seconds(0.3);
  for (size_t i = 0; i < listMoneyPhase2.size(); ++i) {
    // The waits add up: the first piece leaves about 0.45 s after the start, the second at 0.6 s,
    // the third at 0.75 s.
    co_await Seconds(0.15);
    FlyIn(listMoneyPhase2[i], spawnPos->Position(), positionStart[i], 0.3f);
  }
}

}  // namespace Game::Scripts::GameCore::Levels
