// What item targets and levels may offer to each other.
#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "game/foundation/prelude.h"

namespace Game::Scripts::GameCore {

// All handlers are pure virtual, so a class that takes this on must define each of them, even one
// it leaves empty.
struct IDrag {
  virtual ~IDrag() = default;
  virtual void OnDrag() = 0;
  virtual void OnDown() = 0;
  virtual void OnUp() = 0;
};

struct ITrigger {
  // Virtual, so that an implementer can be deleted through a pointer to this interface.
  virtual ~ITrigger() = default;
  virtual void _OnTriggerEnter(Collider& other) = 0;
  virtual void _OnTriggerExit(Collider& other) = 0;
};

struct ITargetFind {
  virtual ~ITargetFind() = default;
  virtual Vec2 GetPosForHint() const = 0;
};

struct IHintContent {
  virtual ~IHintContent() = default;
  virtual std::string GetHintKeyLocalize() const = 0;
};

}  // namespace Game::Scripts::GameCore
