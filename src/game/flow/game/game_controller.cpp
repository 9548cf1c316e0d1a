/*
 * Takes a level index from the parameter bag, spawns that level's prefab and wires its events to
 * this controller and the view. The countdown waits for the resource service to report that
 * loading has ended. Winning unlocks the following level, while losing schedules a replay. The
 * ways out pass through LeaveFor, whose isLeaving flag lets just one scene change happen even if
 * several ad callbacks arrive.
 */
#include "game/flow/game/game_controller.h"

#include "engine/scene/event_list.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "game/ads/ads_manager.h"
#include "game/flow/click_sound.h"
#include "game/flow/constants.h"
#include "game/flow/popup_helpers.h"
#include "game/flow/popup_parameter.h"
#include "game/services/player_service.h"
#include "game/services/resource_service.h"

namespace Game::Scripts::SceneController::Game {
namespace {

using Services::PlayerService;
using Services::ResourceService;
using Utilities::PopupHelpers;

constexpr float kLevelScale = 0.9f;
constexpr double kSecondsToReplay = 3;

const Data::GameLevelData& Catalogue() { return ResourceService::Instance()->Catalogue(); }

// Throws for an index the catalogue lacks, so callers can use the result without a null check.
const Data::LevelData& EntryOf(int index) {
  const auto* entry = Catalogue().GetLevelByIndex(index);
  if (!entry) throw std::out_of_range(fmt::format("The game screen cannot play level {}", index));
  return *entry;
}

}  // namespace

void GameController::Describe(Schema<GameController>& schema) {
  schema.Field("gameView", &GameController::gameView);
  schema.Field("parentLevel", &GameController::parentLevel);
  schema.Field("timePlay", &GameController::timePlay);
  schema.Action("Hint", &GameController::Hint);
  schema.Action("CloseHint", &GameController::CloseHint);
  schema.Action("Replay", &GameController::Replay);
  schema.Action("NextLevel", &GameController::NextLevel);
  schema.Action("RewardNextLevel", &GameController::RewardNextLevel);
  schema.Action("BackMain", &GameController::BackMain);
  schema.Action("PauseGame", &GameController::PauseGame);
  schema.Action("ResumeGame", &GameController::ResumeGame);
}

void GameController::OnCreate() {
  level = PopupHelpers::PassParamPopup().GetObject<int>(Constants::LevelKey);

  Object& spawned = Pool::Spawn(EntryOf(level).PrefabData());
  spawned.SetParent(&*parentLevel);
  spawned.localPosition = Vec2(0);
  spawned.localScale = Vec2(kLevelScale);

  currentLevel = spawned.Get<GameCore::BaseLevel>();
  // Completion and failure are added to any handlers the level already has, while the three view
  // callbacks below are assigned and replace what was there.
  currentLevel->OnComplete += Bind(this, &GameController::CompleteLevel);
  currentLevel->OnFailed += Bind(this, &GameController::FailedLevel);
  currentLevel->OnNotiShow = Bind(gameView, &GameView::ShowNoti);
  currentLevel->OnShowHint = Bind(gameView, &GameView::ShowHint);
  currentLevel->OnShowWeight = Bind(gameView, &GameView::ShowWeight);
  // The service does not belong to this screen, so OnDestroy has to take the handler off again.
  ResourceService::Instance()->OnLoadingEnded = Bind(this, &GameController::StartLevel);
}

void GameController::OnFirstFrame() {
  // The flag lives in the player service, so one left set by an earlier screen would carry over
  // into this one.
  PlayerService::Instance()->IsOpenHint = false;
  SetUpLevel(level);
  gameView->TurnOnProgress(currentLevel->HasProgress);
  currentLevel->OnProgressChanged = Bind(gameView, &GameView::SetProgress);
  if (currentLevel->HasWeight) gameView->ShowWeight(currentLevel->Weight);
}

void GameController::OnDestroy() {
  // The service may already be gone at shutdown, hence the check before asking for it.
  if (ResourceService::IsInstanceValid()) ResourceService::Instance()->OnLoadingEnded.RemoveHandlersOf(*this);
}

void GameController::SetUpLevel(int index) {
  gameView->SetUpGameView(EntryOf(index), timePlay - timeCountdown);
}

void GameController::StartLevel() {
  gameView->ComeIntoView();
  StartRoutine(Countdown());
}

// With timePlay at 200 the view shows 199 after the first second and 0 after the last, and the
// level is lost at that moment.
Routine GameController::Countdown() {
  for (int i = 0; i < timePlay; ++i) {
    co_await Seconds(1);
    ++timeCountdown;
    gameView->CountdownTime(timePlay - timeCountdown);
  }
  // Set before OnLose, because FailedLevel reads it to choose the message if the level reports its
  // failure from that call.
  isOutOfTime = true;
  currentLevel->OnLose();
}

void GameController::Hint() {
  const Ref<PlayerService> player = PlayerService::Instance();
  // Without a saved hint the popup opens from the ad's callback. Otherwise one hint is deducted
  // first and it opens at once.
  if (player->GetHint() <= 0) {
    AdsManager::Instance()->ShowRewardedAd(Bind(this, &GameController::OpenHint));
  } else {
    player->UpdateHint(-1);
    OpenHint();
  }
  PlayClick();
}

void GameController::OpenHint() {
  const Ref<PlayerService> player = PlayerService::Instance();
  // Raised before the level shows its hint, then lowered again below if no popup came up.
  player->IsOpenHint = true;
  Guarded([this] { currentLevel->Hint(); });
  // Only the popup has a button that clears the flag: a hint without it would freeze the level.
  if (!gameView->IsHintOpen()) player->IsOpenHint = false;
}

void GameController::CloseHint() {
  PlayerService::Instance()->IsOpenHint = false;
  gameView->CloseHint();
  currentLevel->CloseHint();
  PlayClick();
}

void GameController::CompleteLevel() {
  gameView->OpenWin(EntryOf(level).Icon(), currentLevel->endingSeconds);
  PlayerService::Instance()->UnlockLevel(level + 1);
}

void GameController::FailedLevel() {
  gameView->OpenLose(isOutOfTime ? "Time is up!" : "");
  // Replay checks isLeaving, so this delayed call does nothing if the player has already begun to
  // leave within the three seconds.
  CallLater(*this, "Replay", kSecondsToReplay);
}

void GameController::Replay() { LeaveAfterAd(Constants::GameScene); }

void GameController::BackMain() { LeaveAfterAd(Constants::MainScene); }

void GameController::NextLevel() {
  if (isLeaving) return;
  // The next index is worked out now and stored in the callback, so it does not depend on what
  // happens during the ad.
  const Callback<> move = Bind(this, [this, next = FindNextLevel()] {
    // The bag is written only after LeaveFor agrees, so a late second callback cannot change the
    // level that the new screen will read.
    if (!LeaveFor(Constants::GameScene)) return;
    PopupHelpers::PassParamPopup().SaveObject(Constants::LevelKey, next);
    // CompleteLevel unlocked the index right after this one, but inactive levels are skipped here,
    // so the level actually entered may be a later one.
    PlayerService::Instance()->UnlockLevel(next);
  });
  // Reading the flag also clears it, so one reward covers one move.
  if (std::exchange(isReward, false)) {
    move();
  } else {
    AdsManager::Instance()->ShowInterstitialAd(move);
  }
}

void GameController::RewardNextLevel() {
  if (isLeaving) return;
  AdsManager::Instance()->ShowRewardedAd(Bind(this, [this] {
    // Set inside the callback, so NextLevel skips the interstitial only when the rewarded ad has
    // called back.
    isReward = true;
    NextLevel();
  }));
}

// From level 4, with 5 inactive and 6 active, the result is 6. The search does not wrap round to
// earlier levels.
int GameController::FindNextLevel() const {
  for (int index = level + 1; index < Catalogue().GetLevelCount(); ++index) {
    if (EntryOf(index).IsActive()) return index;
  }
  return level;
}

void GameController::LeaveAfterAd(const char* scenePath) {
  if (isLeaving) return;
  // isLeaving is not yet set while the ad shows, so two taps may both ask for an ad. LeaveFor then
  // lets the first callback through and turns the second away.
  AdsManager::Instance()->ShowInterstitialAd(Bind(this, [this, scenePath] { LeaveFor(scenePath); }));
}

bool GameController::LeaveFor(const char* scenePath) {
  // Tests and sets the flag in one step, before anything else can start a second scene change.
  if (std::exchange(isLeaving, true)) return false;
  PlayClick();
  // Ends the countdown, which could otherwise run out and fail the level while the next scene is
  // loading.
  StopRoutines();
  PopupHelpers::LoadSceneWithLoaidng(scenePath, GetObject().GetScene());
  return true;
}

}  // namespace Game::Scripts::SceneController::Game
