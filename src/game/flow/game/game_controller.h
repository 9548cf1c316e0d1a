// Runs the game screen: spawns the level named in the parameter bag, connects it to the view, counts the time
// down and answers the buttons. A replay or the next level is a new screen with a new controller.
#pragma once

#include "game/flow/game/game_view.h"
#include "game/gameplay/base_level.h"

namespace Game::Scripts::SceneController::Game {

class GameController : public Component {
 public:
  static void Describe(Schema<GameController>& schema);

  // Starts the countdown, which runs on through hints and after the level's end.
  void StartLevel();

  // Costs a saved hint or, when there is none, a rewarded video.
  void Hint();
  void CloseHint();

  // The ways out, each behind an ad. Once one is under way the others do nothing.
  void Replay();
  void NextLevel();
  void RewardNextLevel();
  void BackMain();

  void PauseGame() {}
  void ResumeGame() {}

  int timePlay = 200;  // the length of the countdown, in seconds

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void SetUpLevel(int index);
  Routine Countdown();
  void OpenHint();
  void CompleteLevel();
  void FailedLevel();
  // The played level again when it is the last one on offer.
  int FindNextLevel() const;
  void LeaveAfterAd(const char* scenePath);
  // False when the screen has begun to leave already.
  bool LeaveFor(const char* scenePath);

  Ref<GameView> gameView;
  Ref<Object> parentLevel;

  Ref<GameCore::BaseLevel> currentLevel;
  int level = 0;
  int timeCountdown = 0;  // seconds gone
  bool isReward = false;  // the next move is paid for, and needs no interstitial
  bool isLeaving = false;
  bool isOutOfTime = false;  // the countdown, not a move, lost the level
};

}  // namespace Game::Scripts::SceneController::Game
