/*
 * Raises the rectangle's lower offset by 150 layout pixels, once, on the first frame, if ads are
 * enabled.
 */
#include "game/flow/banner_room.h"

#include "engine/ui/rect.h"
#include "game/ads/ads_manager.h"

namespace Game {

constexpr float kBannerHeight = 150;  // in pixels of the layout

void BannerRoom::OnFirstFrame() {
  if (!AdsManager::Instance()->adsData->AdsEnabled()) return;
  Rect& rect = GetObject().Get<Rect>();
  rect.SetOffsetMin(rect.OffsetMin() + Vec2(0, kBannerHeight));
}

}  // namespace Game
