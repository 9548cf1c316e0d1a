#include "engine/core/random.h"

#include "engine/core/run_local.h"

namespace Engine {

// A 64-bit linear congruential step, of which only the well-mixed upper half is used.
uint32_t RandomStream::Next() {
  state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
  const uint64_t mixed = (state_ ^ (state_ >> 29)) * 0xBF58476D1CE4E5B9ULL;
  return static_cast<uint32_t>(mixed >> 32);
}

int RandomStream::Whole(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>((Next() * span) >> 32));
}

float RandomStream::Real(float low, float high) {
  constexpr float kSteps = 1 << 24;
  return low + (high - low) * (static_cast<float>(Next() >> 8) / kSteps);
}

RandomStream& Random() { return RunLocal<RandomStream>(); }

}  // namespace Engine
