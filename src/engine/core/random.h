// Random numbers that are the same on every machine for one seed, which the standard distributions are not.
#pragma once

#include <cstdint>

namespace Engine {

class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1) : state_(seed) {}

  // From `low` up to but without `high`; `low` when that range is empty.
  int Whole(int low, int high);
  float Real(float low, float high);

 private:
  uint32_t Next();

  uint64_t state_;
};

// The run's stream, seeded by the runtime's settings.
RandomStream& Random();

}  // namespace Engine
