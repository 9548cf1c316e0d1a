// Small components that move their object, most of them when an event list says so.
#pragma once

#include "game/foundation/prelude.h"

// Goes to a local position at an even pace.
class Moving : public Component {
 public:
  static void Describe(Schema<Moving>& schema);
  void Move();

 private:
  Vec2 posToMove{0};
  float timeMove = 0;
};

class SetLocalPos : public Component {
 public:
  static void Describe(Schema<SetLocalPos>& schema);
  void SetLocalPosition() { GetObject().localPosition = localPos; }

 private:
  Vec2 localPos{0};
};

class InfiniteRotationZ : public Component {
 public:
  static void Describe(Schema<InfiniteRotationZ>& schema);

  float rotationSpeed = 50;  // degrees a second, counter-clockwise

 private:
  void OnFrame() override { GetObject().localAngle += rotationSpeed * Time::Delta(); }
};

namespace Game::Scripts::GameCore::Levels {

// Moves like Moving; meant for what leaves the picture for good.
class Death : public Component {
 public:
  static void Describe(Schema<Death>& schema);
  void Move();

 private:
  Vec2 movePos{0};
  float timeMove = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
