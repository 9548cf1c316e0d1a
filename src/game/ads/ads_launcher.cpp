/*
 * Spawns one of two templates when its object is created, choosing by the `ads` launch option.
 */
#include "game/ads/ads_launcher.h"

#include "engine/scene/schema.h"
#include "game/launch_options.h"

void AdsLauncher::Describe(Schema<AdsLauncher>& schema) {
  schema.Field("withoutAds", &AdsLauncher::withoutAds);
  schema.Field("withAds", &AdsLauncher::withAds);
}

void AdsLauncher::OnCreate() { Pool::Spawn(Game::LaunchOptions::Current().ads ? withAds : withoutAds); }
