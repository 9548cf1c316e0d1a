// A panel that shows one native ad.
#pragma once

#include <memory>

#include "engine/platform/ad_service.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/prelude.h"

class NativeAdsUI : public Component {
 public:
  static void Describe(Schema<NativeAdsUI>& schema);

  void ShowAds(std::shared_ptr<NativeAd> ad);

  Ref<Object> AdsPanel;
  Ref<RawImage> adIcon, adChoices;
  Ref<Text> adHeadline, adCalltoAction, adAdvertiser;

 private:
  std::shared_ptr<NativeAd> shown_;  // kept, so that it can still report what it earns
};
