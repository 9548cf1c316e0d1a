// The player's progress: unlocked levels, hints, the daily gift and the offer that unlocks every level. Each
// change goes to the preferences at once.
#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/prelude.h"
#include "game/foundation/singleton.h"

namespace Game::Scripts::Services {

class PlayerService : public Corvel::Utils::ManualSingletonMono<PlayerService> {
 public:
  // By catalogue index, true when unlocked. Read from the preferences before the first frame.
  std::vector<bool> ListLevelActive;
  // True while a hint is shown, when most of a level ignores the pointer. Never saved.
  bool IsOpenHint = false;

  int NumLevel() const { return static_cast<int>(ListLevelActive.size()); }
  // Lengthens the list to `numLevel`, at least 1, with locked levels, and unlocks the first.
  void InitLevel(int numLevel);
  // An index outside the list, as after the last level, is only noted in the log.
  void UnlockLevel(int level);
  void UnlockAllLevel();

  // The offer of all levels for three videos.
  void UnlockAllLevelBtn();
  bool IsUnlockAllLevel() const;
  int GetCountVideoUnlockAllLevel() const;
  void IncreaseVideoUnlockAllLevel();

  int GetHint() const;
  // Adds `hint`, which may be negative; the count stops at 0.
  void UpdateHint(int hint);

  // Calendar days since the daily gift was claimed: 1 if it never was, or if the claim day is still to come
  // because the clock was set back.
  double GetDay() const;
  void SaveDay();

 private:
  static constexpr std::string_view levelActiveKey = "lat";
  static constexpr std::string_view DateTimeKey = "dt";
  static constexpr std::string_view HintKey = "hnt";
  static constexpr std::string_view UnLockAllLevelKey = "ula";
  static constexpr std::string_view CountVideoAllLevelKey = "cva";

  void OnFirstFrame() override;
};

}  // namespace Game::Scripts::Services
