/*
 * Copies the contents of a native ad into the panel's images and texts, then registers the object
 * of each with the ad.
 */
#include "game/ads/native_ads_ui.h"

#include "engine/scene/schema.h"

void NativeAdsUI::Describe(Schema<NativeAdsUI>& schema) {
  schema.Field("AdsPanel", &NativeAdsUI::AdsPanel);
  schema.Field("adIcon", &NativeAdsUI::adIcon);
  schema.Field("adChoices", &NativeAdsUI::adChoices);
  schema.Field("adHeadline", &NativeAdsUI::adHeadline);
  schema.Field("adCalltoAction", &NativeAdsUI::adCalltoAction);
  schema.Field("adAdvertiser", &NativeAdsUI::adAdvertiser);
}

// `ad` must not be null, as it is read without a test.
void NativeAdsUI::ShowAds(std::shared_ptr<NativeAd> ad) {
  adIcon->bitmap = ad->icon;
  adChoices->bitmap = ad->choicesLogo;
  adHeadline->text = ad->headline;
  adCalltoAction->text = ad->callToAction;
  adAdvertiser->text = ad->advertiser;

  ad->Register(NativeAd::Part::Icon, adIcon->GetObject());
  ad->Register(NativeAd::Part::ChoicesLogo, adChoices->GetObject());
  ad->Register(NativeAd::Part::Headline, adHeadline->GetObject());
  ad->Register(NativeAd::Part::CallToAction, adCalltoAction->GetObject());
  ad->Register(NativeAd::Part::Advertiser, adAdvertiser->GetObject());
  // Moved last, since the lines above still read `ad`; the panel lets go of its previous ad here.
  shown_ = std::move(ad);
}
