// What the holders of full-screen ads share: loading one, and the lines that it writes to the log.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/ad_service.h"
#include "game/foundation/prelude.h"

namespace FullScreenAds {

// Destroys and forgets the ad, if there is one.
void Release(std::shared_ptr<FullScreenAd>& held);

// Releases the ad in `held`, a field of `owner`, and loads another into it. Only a load that succeeds runs
// `onLoaded`.
void Load(Component& owner, std::shared_ptr<FullScreenAd>& held, AdFormat format, const std::string& unit,
          Callback<> onLoaded = nullptr);

// Has the ad log its impression, its clicks and its opening.
void LogViewing(FullScreenAd& ad, AdFormat format);
void LogPayment(FullScreenAd& ad, AdFormat format);

void LogClosed(AdFormat format);
void LogFailedToOpen(AdFormat format, const std::string& error);

}  // namespace FullScreenAds
