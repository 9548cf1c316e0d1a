/*
 * Passes on the items' lines once CountedLevel's own set-up has run.
 */
#include "game/levels/pack1/late_win_level.h"

namespace Game::Scripts::GameCore::Levels {

void LateWinLevel::OnFirstFrame() {
  CountedLevel::OnFirstFrame();
  PassNotifications(dragAndDrops);
}

}  // namespace Game::Scripts::GameCore::Levels
