// With ads on, lifts the bottom edge of its rectangle clear of the ad banner.
#pragma once

#include "game/foundation/prelude.h"

namespace Game {

class BannerRoom : public Component {
 private:
  void OnFirstFrame() override;
};

}  // namespace Game
