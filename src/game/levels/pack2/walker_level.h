// The base of the levels in which someone crosses the scene step by step. Each ShowStep fills the next place
// of `stepSpriteRender`, hidden until then, and walks `boyTranform` to the next of `movePositions`. A step
// taken on the way is walked once the walk before it has arrived.
#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/levels/pack2/second_pack_level.h"

namespace Game::Scripts::GameCore::Levels {

class WalkerLevel : public SecondPackLevel {
 public:
  static void Describe(Schema<WalkerLevel>& schema);

  // With that picture of `stepSprites`. Does nothing once every place is filled.
  virtual void ShowStep(int index);

  void OnValidate(Validation& validation) const override;

 protected:
  // The state of `boyAnimator` that a walk plays.
  virtual std::string_view WalkState() const = 0;
  virtual Routine MoveBoy();
  bool IsWalking() const { return walksEnded < walksBegun; }

  List<Object> movePositions;
  Ref<Animator> boyAnimator;
  size_t currentMoveIndex = 0;

 private:
  Ref<Object> boyTranform;
  std::vector<Picture> stepSprites;
  List<SpriteRenderer> stepSpriteRender;
  float speedMove = 0;  // world units a second
  int walksBegun = 0, walksEnded = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
