// Calls anything that may be unset, such as a std::function. An empty Callback is safe to call as it is.
#pragma once

#include <utility>

namespace Qz::ActionExtentions {

template <class Function, class... Args>
void SafeInvoke(const Function& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace Qz::ActionExtentions
