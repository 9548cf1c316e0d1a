#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

// Computes the share of the change directly from the share of time, with one formula for each
// kind.
float Eased(Ease ease, float t) {
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutSine:
      return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::OutBack: {
      constexpr float kOvershoot = 1.7f;
      const float left = 1 - t;
      // Passes 1 and comes back: t = 0.5 gives 1 + 0.25 * 0.35, about 1.09.
      return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    }
  }
  return t;
}

}  // namespace Engine
