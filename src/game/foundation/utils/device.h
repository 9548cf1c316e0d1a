// Screenshots, and questions about the device and its connection.
#pragma once

#include <string>

#include "game/foundation/utils/resources.h"

namespace Corvel::Utils::Utils {

// After a second, hands over the pixels of `rect` (in screen points), or null if it is not all on the screen.
Routine TakeScreenShotToTexture(Box rect, Callback<Texture> callback);
// Writes `filename`.png into the data folder. Throws if that fails.
void SaveToFile(const Bitmap& texture, const std::string& filename);

bool IsLowPerformanceDevice();
// With a dot in front, to follow the version's name.
std::string GetBundleVersionCode();
// Holds up the game until the answer is there.
bool CheckNetworkConnection(const std::string& address);

}  // namespace Corvel::Utils::Utils
