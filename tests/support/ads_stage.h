// A stage with the game's own ad layer on it, and an empty scene for the no-connection popup.
#pragma once

#include <algorithm>

#include "game/ads/ads_manager.h"
#include "game/launch_options.h"
#include "support/hand.h"

namespace Testing {

class AdsStage : public Stage {
 public:
  using Stage::Stage;

  // Loads the ad layer as the entry scene does. No frame runs.
  void Launch(bool withAds) {
    content.files["scenes/NotConnectWifi.yaml"] = "[]";
    Game::LaunchOptions::Current().ads = withAds;
    Load("- {use: common/ads}");
  }
  // Launches with ads, and closes the start-up ad once everything has loaded.
  void Start() {
    Launch(true);
    Step(4);
    CloseAd();
    log.infos.clear();
  }
  void CloseAd() {
    hand.Tap("CloseAd");
    Step(2);
  }

  StandInAds& Service() { return dynamic_cast<StandInAds&>(*Platform::Current().ads); }
  SimulatedNetwork& Net() { return dynamic_cast<SimulatedNetwork&>(*Platform::Current().network); }
  AdsManager& Ads() { return *AdsManager::Instance(); }

  bool Shows(std::string_view name) const { return FindObject(name) != nullptr; }
  int Loads(AdFormat format) {
    return static_cast<int>(std::ranges::count(Service().requested, format, &StandInAds::Request::format));
  }
  int Popups() const {
    return static_cast<int>(std::ranges::count(World::Current().Scenes(), "NotConnectWifi", &Scene::Name));
  }
  // A continuation that counts its runs in `continued`.
  Callback<> Continuation() {
    return Unowned([this] { ++continued; });
  }

  Hand hand{*this};
  int continued = 0;
};

}  // namespace Testing
