// Sorting and copying.
#pragma once

#include <algorithm>
#include <functional>
#include <stack>
#include <type_traits>
#include <vector>

namespace Corvel::Utils::Utils {

// Whether the first comes before the second.
template <class T>
using BubbleSortCompare = std::function<bool(const T&, const T&)>;

// Quadratic and not stable, but safe with any comparison, even one that is no strict order.
template <class T>
void BubbleSort(std::vector<T>& list, const std::type_identity_t<BubbleSortCompare<T>>& compare) {
  for (auto last = list.end(); last != list.begin();) {
    --last;
    for (auto earlier = list.begin(); earlier != last; ++earlier) {
      if (compare(*last, *earlier)) std::iter_swap(last, earlier);
    }
  }
}

template <class T>
std::stack<T> CloneStack(const std::stack<T>& stack) {
  return stack;
}

}  // namespace Corvel::Utils::Utils
