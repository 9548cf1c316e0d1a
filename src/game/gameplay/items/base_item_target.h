// The base of the item targets, which report through the callback that their level hands them.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "game/foundation/prelude.h"

namespace Game::Scripts::GameCore {

class BaseItemTarget : public Component {
 public:
  static void Describe(Schema<BaseItemTarget>& schema);

  virtual void Init(Callback<> endCallback) { callbackEnd = std::move(endCallback); }
  virtual void CompleteTarget() {}
  // Shows or hides the whole object that carries `Box2D`.
  void EnableBox(bool status);

  int ID() const { return id; }
  void SetID(int value) { id = value; }
  const Callback<>& CallbackEnd() const { return callbackEnd; }
  void SetCallbackEnd(Callback<> value) { callbackEnd = std::move(value); }

  void OnLoaded() override;

  bool IsActive = false;
  // The object's own unless content names another.
  Ref<BoxCollider> Box2D;

 protected:
  virtual void Reset() {}

  int id = 0;
  Callback<> callbackEnd;

 private:
  bool IsNotDisableBox2D = false;
  std::vector<Ref<Collider>> Col2ds;
};

}  // namespace Game::Scripts::GameCore
