// The two halves of a seek-and-find picture. Both take taps while a hint is open and below the interface.
#pragma once

#include "engine/input/pointer_delivery.h"
#include "game/gameplay/goal.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game::Scripts::GameCore::Levels {

// A hidden thing whose picture fades in when the player finds it.
class Cat : public Component, public PointerHandler {
 public:
  static void Describe(Schema<Cat>& schema);

  // `onComplete` gets `newId` back when it is found.
  void Initialized(int newId, Callback<int> onComplete);
  // Shows its marker.
  void Hint();
  void DeActive() { canActive = false; }

  void OnValidate(Validation& validation) const override;

 private:
  void OnCreate() override;
  void OnPointerRelease() override;

  EventList onEnded;  // after the fade
  Ref<SpriteRenderer> spriteRenderer;
  float timeFaded = 0.5f;
  Ref<Object> hint;
  bool isTrigger = false;  // found
  int id = 0;
  Callback<int> OnCompleteCat;
  bool canActive = true;
};

// Lies behind the hidden things and catches the taps that miss them.
class InCorrect : public Component, public PointerHandler {
 public:
  static void Describe(Schema<InCorrect>& schema);

  void OnValidate(Validation& validation) const override;

  // With the point of the world that was tapped.
  Callback<Vec2> onWrong;

 private:
  void OnPointerPress() override;
  void OnPointerRelease() override;

  // In screen pixels: a pointer that moves farther has dragged, not tapped. A finger needs about 25.
  float distanceWrong = 1;
  Vec2 startPos{0};
};

}  // namespace Game::Scripts::GameCore::Levels
