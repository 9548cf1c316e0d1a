// Measures the frame rate and, once its routine is started by hand, steps the QualityManager's level down or
// up. It removes itself when the rate is steady or the level keeps swinging.
#pragma once

#include "game/foundation/prelude.h"

namespace Corvel::Utils {

class QualityAdaptive : public Component {
 public:
  static void Describe(Schema<QualityAdaptive>& schema);

  // Adds a rate to the running mean and gives the new mean.
  float UpdateCumulativeAverageFPS(float newFPS);
  Routine AdaptQualityEnumerator();

 private:
  void OnFrame() override;
  void StepDown();
  void StepUp();
  void NoteMovement(bool down);

  float TimeIntervalToAdaptQualitySettings = 5;
  float LowerFPSThreshold = 25;
  float UpperFPSThreshold = 40;

  int numberOfDataPoints = 0;
  float currentAverageFps = 0;
  int stability = 0;
  int flickering = 0;  // changes of direction
  bool lastMovementWasDown = false;
};

}  // namespace Corvel::Utils
