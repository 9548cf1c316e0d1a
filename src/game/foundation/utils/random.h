// Random choices. Whole numbers come from `min` up to but without `max`, and are `min` for an empty range.
#pragma once

#include <span>
#include <string_view>

#include "game/foundation/own_random.h"

namespace Corvel::Utils::Utils {

// The stream of everything here but the last two functions, which use the engine's.
RandomStream& Rand();

inline int RandomInt(int min, int max) { return Rand().Whole(min, max); }
inline int RandomInt(int max) { return RandomInt(0, max); }
inline int GetRandomFormDistance(int min, int max) { return RandomInt(min, max); }
// "5-10" gives 5 to 9. Each character of `separators` separates. A malformed text is logged and gives 0.
int GetRandomFormDistance(std::string_view text, std::string_view separators = "-");

template <class T>
void ShuffleList(std::vector<T>& list) {
  ShuffleWith(Rand(), list);
}

// An index, each as likely as its weight; -1 for no weights.
int RandomByProbs(std::span<const float> probs);
// Evenly spread over the disc in the x-y plane.
Vec3 RandomPositionAroundPos(Vec3 position, float radius);

}  // namespace Corvel::Utils::Utils
