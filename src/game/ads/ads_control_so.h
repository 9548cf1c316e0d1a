// A data file of three switches for whoever edits the ad configuration. The running game does not read it.
#pragma once

#include <memory>

#include "game/ads/ads_data_so.h"

class AdsControlSO {
 public:
  static void Describe(Schema<AdsControlSO>& schema);

  // After an edit: copies the switches into the configuration.
  void OnValidate() const;

  std::shared_ptr<AdsDataSO> _adsData;
  bool _bannerEnabled = false;
  bool _interstitialEnabled = false;
  bool _rewardedEnabled = false;
};
