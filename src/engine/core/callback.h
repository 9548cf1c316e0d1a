// Multicast callbacks. Every handler may have an owner, and never runs once that owner is gone.
//
//   item->OnComplete = Bind(this, &Level4::CompleteDrop);
//   OnFailed += Bind(item, &DragAndDrop::DeActive);
//   tween.OnComplete(Bind(this, [this] { OnWin(); }));
#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

// A function and its owner, on their way into a Callback.
template <class Function>
struct Bound {
  std::optional<EntityId> owner;
  Function function;
};

// `function` is a method of the owner or anything callable.
template <class T, class Function>
auto Bind(Ref<T> owner, Function function) {
  if constexpr (std::is_member_function_pointer_v<Function>) {
    auto call = [owner, function](auto&&... args) {
      ((*owner).*function)(std::forward<decltype(args)>(args)...);
    };
    return Bound<decltype(call)>{owner.Id(), std::move(call)};
  } else {
    return Bound<Function>{owner.Id(), std::move(function)};
  }
}

template <class T, class Function>
auto Bind(T* owner, Function function) {
  return Bind(Ref<T>(owner), std::move(function));
}

// For a function that touches nothing that could be gone.
template <class Function>
Bound<Function> Unowned(Function function) {
  return {std::nullopt, std::move(function)};
}

template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <std::invocable<Args...> Function>
  Callback(Bound<Function> bound) {
    handlers_.push_back({bound.owner, std::move(bound.function)});
  }

  Callback& operator+=(Callback more) {
    std::erase_if(handlers_, [](const Handler& handler) { return !handler.IsAlive(); });
    for (Handler& handler : more.handlers_) handlers_.push_back(std::move(handler));
    return *this;
  }

  // Runs the handlers that it holds now, in the order they were added. What one throws reaches the caller.
  void operator()(Args... args) const {
    for (const Handler& handler : std::vector(handlers_)) {
      if (handler.IsAlive()) handler.function(args...);
    }
  }

  explicit operator bool() const {
    for (const Handler& handler : handlers_) {
      if (handler.IsAlive()) return true;
    }
    return false;
  }

  void RemoveHandlersOf(const Entity& owner) {
    std::erase_if(handlers_, [&](const Handler& handler) { return handler.owner == owner.Id(); });
  }

 private:
  struct Handler {
    std::optional<EntityId> owner;
    std::function<void(Args...)> function;
    bool IsAlive() const { return !owner || Entity::Find(*owner); }
  };

  std::vector<Handler> handlers_;
};

}  // namespace Engine
