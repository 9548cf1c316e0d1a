// Picking from lists. Where there is nothing to pick, the result is T's default value.
#pragma once

#include <iterator>

#include "engine/core/run_local.h"
#include "game/foundation/own_random.h"

namespace ArrayExtensions {

struct Rng : Corvel::Utils::TimeSeededRandom {};

template <class T>
T GetSafe(const std::vector<T>& array, int index) {
  return index >= 0 && index < std::ssize(array) ? array[index] : T{};
}

template <class T>
T RandomChoice(const std::vector<T>& list) {
  if (list.empty()) Log::Error("List is null or empty");
  return GetSafe(list, Random().Whole(0, static_cast<int>(list.size())));
}

// A shuffled copy.
template <class Sequence>
auto Shuffle(const Sequence& source) {
  std::vector list(std::begin(source), std::end(source));
  Corvel::Utils::ShuffleWith(RunLocal<Rng>(), list);
  return list;
}

}  // namespace ArrayExtensions
