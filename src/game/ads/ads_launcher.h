// Brings the ad layer into being, in the form that the command line has asked for.
#pragma once

#include "engine/scene/template.h"
#include "game/foundation/prelude.h"

class AdsLauncher : public Component {
 public:
  static void Describe(Schema<AdsLauncher>& schema);

 private:
  void OnCreate() override;

  Template withoutAds, withAds;
};
