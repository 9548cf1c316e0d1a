// Eleven things blow a little sailor (`cockroach`) along his way. For each, the scene calls
// PlayGirlBlowAnimation with its number, and UpdateCockroachPos. The pictures and `girlBlowEmotion` start
// hidden. When every item is delivered, `win` replaces `blowController` and the level is won. Zones are
// hinted first, then taps.
#pragma once

#include "game/levels/pack2/second_pack_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level48 final : public SecondPackLevel {
 public:
  static void Describe(Schema<Level48>& schema);

  // That thing's picture replaces `girlNomal` for 1 s. An unknown number shows the last picture again.
  void PlayGirlBlowAnimation(int id);
  // One of `totalStep` steps from the start to the end.
  void UpdateCockroachPos();
  void Hint() override { ShowFirstPendingHint(dropAreas, clicks); }

  void OnValidate(Validation& validation) const override;

 private:
  void ReachGoal() override;
  Routine ReturnNomalAni();

  Ref<Object> cockroachMoveStartPos, cockroachMoveEndPos, cockroach;
  float cockroachSpeed = 0;  // world units a second
  Ref<Object> win, blowController, girlNomal, girlBlowEmotion;
  // Things 1, 2, 5 and 7, which show her whole.
  Ref<Object> girlFunelOnHead, girlOxigenMark, girlSnorkel, girlBubbleTea;
  // Things 3, 4, 6 and 8 to 11, which show together with `girlBlowEmotion`.
  Ref<Object> snorkelDurian, snorkelDryer, snorkelFish, snorkelVacuumCleaner, snorkelWaterTap, snorkeInflator,
      snorkelShower;
  float totalStep = 11;
  float countMoveStep = 0;
  Ref<Object> objAniToPlay;  // the picture shown last
};

}  // namespace Game::Scripts::GameCore::Levels
