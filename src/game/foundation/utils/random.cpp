/*
 * Draws from two streams: ranges, including those given as text, use this module's own, while
 * weighted choice and positions on a disc use the engine's.
 */
#include "game/foundation/utils/random.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/core/run_local.h"
#include "game/foundation/parse_int.h"

namespace Corvel::Utils::Utils {
namespace {

// A type of its own gives RunLocal a stream separate from others.
struct UtilsRandom : TimeSeededRandom {};

// Takes the first part that is not empty off `text`.
int TakeNumber(std::string_view& text, std::string_view separators) {
  // With "5-10" the first call takes "5" and leaves "-10"; the second skips the dash and takes
  // "10". When nothing but separators remains, the size limit leaves an empty part.
  text.remove_prefix(std::min(text.find_first_not_of(separators), text.size()));
  const std::string_view part = text.substr(0, text.find_first_of(separators));
  text.remove_prefix(part.size());
  return ParseInt(part);
}

}  // namespace

RandomStream& Rand() { return RunLocal<UtilsRandom>(); }

int GetRandomFormDistance(std::string_view text, std::string_view separators) {
  try {
    // Read in its own statement because the order in which arguments are evaluated is unspecified,
    // and the two numbers could swap.
    const int min = TakeNumber(text, separators);
    return GetRandomFormDistance(min, TakeNumber(text, separators));
  } catch (const std::invalid_argument& error) {
    Log::Error("GetRandomFormDistance Error:{}", error.what());
    return 0;
  }
}

// Walks the weights, subtracting each one passed. For weights 1 and 3 a draw of 0.5 gives 2; that
// is not below 1, so 1 remains, which is below 3, and the index is 1.
int RandomByProbs(std::span<const float> probs) {
  const int count = static_cast<int>(probs.size());
  float value = std::accumulate(probs.begin(), probs.end(), 0.f) * Random().Real(0, 1);
  for (int i = 0; i < count; ++i) {
    if (value < probs[i]) return i;
    value -= probs[i];
  }
  // Catches a value that rounding left over, and weights that are all zero; an empty span gives
  // -1.
  return count - 1;
}

Vec3 RandomPositionAroundPos(Vec3 position, float radius) {
  // A draw of 0.25 gives half the radius, and the disc within that holds a quarter of the area.
  const float distance = radius * std::sqrt(Random().Real(0, 1));  // the root keeps the middle from crowding
  const float angle = Random().Real(0, 360) / kDegreesPerRadian;
  return position + Vec3(std::cos(angle), std::sin(angle), 0) * distance;
}

}  // namespace Corvel::Utils::Utils
