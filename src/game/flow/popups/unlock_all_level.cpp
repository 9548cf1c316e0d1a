/*
 * Counts rewarded videos in PlayerService until three are reached, then unlocks the levels and
 * closes. GoOn starts a video, and CountVideo, bound as its callback, raises the stored count,
 * redraws both texts and decides whether the offer is finished. Because the count is read from the
 * service, OnFirstFrame can show progress made earlier.
 */
#include "game/flow/popups/unlock_all_level.h"

#include "engine/scene/schema.h"
#include "game/ads/ads_manager.h"
#include "game/flow/click_sound.h"
#include "game/flow/popup_helpers.h"
#include "game/flow/popup_parameter.h"
#include "game/services/player_service.h"

namespace Popup {
namespace {

using Game::Scripts::Services::PlayerService;
using Utilities::PopupHelpers;

constexpr int kVideosNeeded = 3;

}  // namespace

void UnlockAllLevel::Describe(Schema<UnlockAllLevel>& schema) {
  schema.Field("desText", &UnlockAllLevel::desText);
  schema.Field("videoText", &UnlockAllLevel::videoText);
  schema.Field("goOnBtn", &UnlockAllLevel::goOnBtn);
  schema.Action("GoOn", &UnlockAllLevel::GoOn);
  schema.Action("Close", &UnlockAllLevel::Close);
}

void UnlockAllLevel::OnFirstFrame() {
  onClose = PopupHelpers::PassParamPopup().GetAction(Utilities::ActionType::QuitOption);
  ShowCount(PlayerService::Instance()->GetCountVideoUnlockAllLevel());
}

void UnlockAllLevel::GoOn() {
  AdsManager::Instance()->ShowRewardedAd(Bind(this, &UnlockAllLevel::CountVideo));
}

void UnlockAllLevel::CountVideo() {
  PlayClick();
  const Ref<PlayerService> player = PlayerService::Instance();
  player->IncreaseVideoUnlockAllLevel();
  const int watched = player->GetCountVideoUnlockAllLevel();
  ShowCount(watched);

  // At 1 or 2 videos the texts and the button stay; at 3 they are hidden and the code goes on to
  // unlock.
  const bool needsMore = watched < kVideosNeeded;
  for (Object* offer : {&desText->GetObject(), &*goOnBtn, &videoText->GetObject()})
    offer->SetActive(needsMore);
  if (needsMore) return;
  player->UnlockAllLevelBtn();
  onClose();
  Close();
}

void UnlockAllLevel::ShowCount(int watched) {
  // After one video this reads "Watch 2 more video to unlock all levels", and the counter "1/3".
  desText->text = fmt::format("Watch {} more video to unlock all levels", kVideosNeeded - watched);
  videoText->text = fmt::format("{}/{}", watched, kVideosNeeded);
}

void UnlockAllLevel::Close() {
  PlayClick();
  PopupHelpers::Close(GetObject().GetScene());
}

}  // namespace Popup
