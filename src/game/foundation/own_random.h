// Streams of random numbers apart from the engine's, and the shuffle that draws on them.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "game/foundation/prelude.h"

namespace Corvel::Utils {

// Seeded by the calendar's time at first use, so drawing from it leaves the play of a given seed as it was.
// Derive a type for each stream and keep it in RunLocal.
struct TimeSeededRandom : RandomStream {
  TimeSeededRandom();
};

template <class T>
void ShuffleWith(RandomStream& random, std::vector<T>& list) {
  for (int n = static_cast<int>(list.size()); n > 1; --n) {
    std::iter_swap(list.begin() + random.Whole(0, n), list.begin() + (n - 1));
  }
}

}  // namespace Corvel::Utils
