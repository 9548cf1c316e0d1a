/*
 * Supplies the platform of the current run and builds one wired to the real machine, which leaves
 * ads, analytics and isMobile at the defaults of the struct.
 */
#include "engine/platform/platform.h"

#include "engine/core/run_local.h"

namespace Engine {

Platform& Platform::Current() { return RunLocal<Platform>(); }

Platform Platform::OfThisMachine(const std::string& dataFolder) {
  return {.dataFolder = dataFolder,
          .preferences = std::make_shared<Preferences>(dataFolder + "/prefs.json"),
          .network = OpenSystemNetwork(),
          .calendar = std::make_shared<SystemCalendar>(),
          .browser = std::make_shared<SystemBrowser>(),
          .sound = OpenSoundDevice(),
          .measureDevice = Device::OfThisMachine};
}

}  // namespace Engine
