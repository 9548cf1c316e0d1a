// Plays pointer gestures on a stage. A place is the name of an object or a point of the world.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/input/finger.h"
#include "support/stage.h"

namespace Testing {

class Hand {
 public:
  struct Place {
    Place(const char* objectName) : name(objectName) {}
    Place(std::string objectName) : name(std::move(objectName)) {}
    Place(float x, float y) : point(x, y) {}

    std::string name;
    Engine::Vec2 point{0};
  };

  explicit Hand(Stage& stage) : finger([&stage] { stage.Step(); }), stage_(stage) {}

  void Tap(const Place& place) { finger.Tap(OnScreen(place)); }
  void Drag(const Place& from, const Place& to) { finger.Drag(OnScreen(from), OnScreen(to)); }
  void Press(const Place& place) { finger.Press(OnScreen(place)); }
  void MoveTo(const Place& place, int frames = 1) { finger.MoveTo(OnScreen(place), frames); }
  void Release() { finger.Release(); }

  Engine::Vec2 OnScreen(const Place& place) const {
    return Engine::Camera::WorldToScreen(place.name.empty() ? place.point : stage_[place.name].Position());
  }

  Engine::Finger finger;

 private:
  Stage& stage_;
};

}  // namespace Testing
