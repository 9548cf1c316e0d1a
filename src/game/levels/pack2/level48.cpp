/*
 * Runs two effects that the scene triggers separately: a picture that stands in for the girl for a
 * moment, and a move of `cockroach` along a straight line. `objAniToPlay` links one picture call
 * to the next, and `countMoveStep` does the same for the moves. Neither decides the win, which
 * comes through ReachGoal.
 */
#include "game/levels/pack2/level48.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level48::Describe(Schema<Level48>& schema) {
  schema.Base<SecondPackLevel>();
  schema.Required("cockroachMoveStartPos", &Level48::cockroachMoveStartPos);
  schema.Required("cockroachMoveEndPos", &Level48::cockroachMoveEndPos);
  schema.Required("cockroach", &Level48::cockroach);
  schema.Required("cockroachSpeed", &Level48::cockroachSpeed);
  schema.Required("win", &Level48::win);
  schema.Required("blowController", &Level48::blowController);
  schema.Required("girlNomal", &Level48::girlNomal);
  schema.Required("girlBlowEmotion", &Level48::girlBlowEmotion);
  schema.Required("girlFunelOnHead", &Level48::girlFunelOnHead);
  schema.Required("girlOxigenMark", &Level48::girlOxigenMark);
  schema.Required("girlSnorkel", &Level48::girlSnorkel);
  schema.Required("girlBubbleTea", &Level48::girlBubbleTea);
  schema.Required("snorkelDurian", &Level48::snorkelDurian);
  schema.Required("snorkelDryer", &Level48::snorkelDryer);
  schema.Required("snorkelFish", &Level48::snorkelFish);
  schema.Required("snorkelVacuumCleaner", &Level48::snorkelVacuumCleaner);
  schema.Required("snorkelWaterTap", &Level48::snorkelWaterTap);
  schema.Required("snorkeInflator", &Level48::snorkeInflator);
  schema.Required("snorkelShower", &Level48::snorkelShower);
  schema.Field("totalStep", &Level48::totalStep);
  schema.Action("PlayGirlBlowAnimation", &Level48::PlayGirlBlowAnimation);
  schema.Action("UpdateCockroachPos", &Level48::UpdateCockroachPos);
}

void Level48::OnValidate(Validation& validation) const {
  SecondPackLevel::OnValidate(validation);
  // `totalStep` is a divisor in UpdateCockroachPos.
  validation.Require(cockroachSpeed > 0 && totalStep > 0, "'cockroachSpeed' and 'totalStep' must be above 0");
}

void Level48::PlayGirlBlowAnimation(int id) {
  Log::Info("{}", id);
  struct Thing {
    Ref<Object> picture;
    bool isBlownThrough;
  };
  // The place in this list is the thing's number less one, so reordering it changes what the
  // scene's numbers mean. The flag says whether `girlBlowEmotion` shows as well.
  const std::vector<Thing> things{
      {girlFunelOnHead, false}, {girlOxigenMark, false}, {snorkelDurian, true},  {snorkelDryer, true},
      {girlSnorkel, false},     {snorkelFish, true},     {girlBubbleTea, false}, {snorkelVacuumCleaner, true},
      {snorkelWaterTap, true},  {snorkeInflator, true},  {snorkelShower, true}};
  // Number 3 takes things[2], `snorkelDurian` with the flag set. Numbers 0 and 12 fall outside and
  // take the last picture, without the emotion.
  const Thing thing = id >= 1 && id <= std::ssize(things) ? things[id - 1] : Thing{objAniToPlay, false};
  // An unknown number before any picture has been shown leaves the girl as she is.
  if (!thing.picture) return;

  // A call may come while the former picture still shows.
  if (objAniToPlay && objAniToPlay != thing.picture) Hide(objAniToPlay);
  objAniToPlay = thing.picture;
  Show(objAniToPlay);
  Hide(girlNomal);
  SetShown(girlBlowEmotion, thing.isBlownThrough);
  StartRoutine(ReturnNomalAni());
}

Routine Level48::ReturnNomalAni() {
  co_await Seconds(1);
  Show(girlNomal);
  // `objAniToPlay` is hidden but not cleared, so that an unknown number can still find it.
  Hide(girlBlowEmotion, objAniToPlay);
}

void Level48::UpdateCockroachPos() {
  // Both are floats, so the division keeps its fraction: with 11 steps the first gives about 0.09
  // and the eleventh 1. Further calls stay at 1 and do not overshoot the end.
  const float share = std::min(++countMoveStep / totalStep, 1.0f);
  // Measured between the two fixed ends, not from where `cockroach` stands, so the steps stay
  // even.
  const Vec2 target = Lerp(cockroachMoveStartPos->Position(), cockroachMoveEndPos->Position(), share);
  StartRoutine(MoveToPos(cockroach, target, cockroachSpeed));
}

void Level48::ReachGoal() {
  Hide(blowController);
  Show(win);
  OnWin();
}

}  // namespace Game::Scripts::GameCore::Levels
