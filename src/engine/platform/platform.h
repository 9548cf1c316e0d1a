// The world outside the game, handed to the runtime from outside. As constructed it touches nothing real, so
// that a run can be repeated; a test that wants to watch or steer a part puts its own in.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/sound_output.h"
#include "engine/platform/analytics.h"
#include "engine/platform/browser.h"
#include "engine/platform/calendar.h"
#include "engine/platform/device.h"
#include "engine/platform/network.h"
#include "engine/platform/preferences.h"
#include "engine/platform/stand_in/stand_in_ads.h"

namespace Engine {

struct Platform {
  // That of the run under way.
  static Platform& Current();
  // The real things, with the preferences in prefs.json of `dataFolder`.
  static Platform OfThisMachine(const std::string& dataFolder);

  std::string dataFolder;  // where the game may write; made by the first write
  std::shared_ptr<Preferences> preferences = std::make_shared<Preferences>();
  std::shared_ptr<Network> network = std::make_shared<SimulatedNetwork>();
  std::shared_ptr<Calendar> calendar = std::make_shared<SimulatedCalendar>();
  std::shared_ptr<Browser> browser = std::make_shared<SimulatedBrowser>();
  std::shared_ptr<SoundOutput> sound = std::make_shared<SilentOutput>();
  std::shared_ptr<AdService> ads = std::make_shared<StandInAds>();
  std::shared_ptr<Analytics> analytics = std::make_shared<LoggedAnalytics>();
  // Asked when needed, since the graphics figures are known only once the window is open.
  std::function<Device()> measureDevice = [] { return Device(); };
  bool isMobile = false;  // a phone or a tablet
};

inline Preferences& Prefs() { return *Platform::Current().preferences; }

}  // namespace Engine
