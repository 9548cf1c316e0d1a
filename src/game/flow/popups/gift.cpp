/*
 * Offers the gift only while GetDay() is at least 1, and pays it out in the callback handed to the
 * rewarded ad, where the day and the hints are saved together. That callback ends in Close, the
 * same path as leaving without the gift, so onClose runs either way.
 */
#include "game/flow/popups/gift.h"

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

constexpr int kHintsInGift = 2;

bool IsDue() { return PlayerService::Instance()->GetDay() >= 1; }

}  // namespace

void Gift::Describe(Schema<Gift>& schema) {
  schema.Field("buttonReceived", &Gift::buttonReceived);
  schema.Action("Receive", &Gift::Receive);
  schema.Action("Close", &Gift::Close);
}

void Gift::OnFirstFrame() {
  // This only dims the button; Receive makes the same check itself.
  buttonReceived->alpha = IsDue() ? 1 : 0.5f;
  onClose = PopupHelpers::PassParamPopup().GetAction(Utilities::ActionType::QuitOption);
}

void Gift::Receive() {
  if (!IsDue()) return;
  AdsManager::Instance()->ShowRewardedAd(Bind(this, [this] {
    PlayClick();
    PlayerService::Instance()->SaveDay();
    PlayerService::Instance()->UpdateHint(kHintsInGift);
    Close();
  }));
}

void Gift::Close() {
  onClose();
  PlayClick();
  PopupHelpers::Close(GetObject().GetScene());
}

}  // namespace Popup
