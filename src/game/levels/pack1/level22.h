// Thieves to find by tapping. Each CatchThief shows the next picture of `tromBiBat`, and the last one wins.
// Taps speak and give the hint. A scene that sets `HasProgress` has the thieves caught counted on screen.
#pragma once

#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/click.h"

namespace Game::Scripts::GameCore::Levels {

class Level22 final : public BaseLevel {
 public:
  static void Describe(Schema<Level22>& schema);

  void CatchThief();
  void Hint() override { ShowFirstPendingHint(clicks); }

 private:
  void OnFirstFrame() override;
  void OnCreate() override { DeactivateOnEnd(clicks); }
  void ReportCaught();

  List<Object> tromBiBat;
  List<Click> clicks;
  size_t currentThief = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
