// Where on the screen a player could put a finger on an object just now, or why nowhere.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Tools {

struct Aim {
  explicit operator bool() const { return obstacle.empty(); }

  Engine::Vec2 point{0};
  // "Key is covered by Lid"; empty when it is within reach.
  std::string obstacle;
};

// The objects of that name ("Door", "Kitchen/Door") or, for a text in quotes, the buttons that bear it. Those
// of the level if there are any, else those of its scene.
std::vector<Engine::Object*> ObjectsCalled(const std::string& name, const Engine::Object& level);

// The middle of its collider or its picture, in the world.
Engine::Vec2 MiddleOf(const Engine::Object& object);

// A point at which a press would go to this very object, of the scene or of the interface.
Aim AimToPress(Engine::Object& object);
// A point at which something let go would land on it.
Aim AimToDrop(Engine::Object& object);
// A point from which the background can be dragged by `offset` of the world without touching anything else.
Aim AimToPan(Engine::Vec2 offset);

}  // namespace Tools
