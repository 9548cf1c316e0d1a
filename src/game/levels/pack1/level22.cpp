/*
 * Uses `currentThief` both as the place in `tromBiBat` and as the number caught, so the next
 * picture, the progress report and the test for the win go by one number.
 */
#include "game/levels/pack1/level22.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level22::Describe(Schema<Level22>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("tromBiBat", &Level22::tromBiBat);
  schema.Field("clicks", &Level22::clicks);
  schema.Action("CatchThief", &Level22::CatchThief);
}

void Level22::OnFirstFrame() {
  PassHints(clicks);
  PassNotifications(clicks);
  ReportCaught();
}

void Level22::CatchThief() {
  SetNext(tromBiBat, currentThief, true);
  ReportCaught();
  if (currentThief >= tromBiBat.size()) OnWin();
}

void Level22::ReportCaught() {
  if (!HasProgress) return;
  const size_t total = tromBiBat.size();
  // Capped, so the count on screen can't exceed the total.
  OnProgressChanged(static_cast<int>(std::min(currentThief, total)), static_cast<int>(total));
}

}  // namespace Game::Scripts::GameCore::Levels
