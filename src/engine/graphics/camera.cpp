/*
 * Converts between screen and world around the position of a mount object, or around the origin
 * while there is none. One scale, taken from the screen's height, serves both axes.
 */
#include "engine/graphics/camera.h"

#include "engine/core/run_local.h"
#include "engine/core/world.h"
#include "engine/graphics/screen.h"

namespace Engine::Camera {
namespace {

struct Carrier {
  Ref<Object> object;
};

float PixelsPerUnit() { return Screen::Size().y / kFullView.y; }

}  // namespace

Object& Mount(Object& mover) {
  Ref<Object>& mount = RunLocal<Carrier>().object;
  // Hung from the root, so that the mover's own transform does not shift the camera.
  if (!mount || &mount->GetScene() != &mover.GetScene())
    mount = mover.GetScene().Root().CreateChild("Camera");
  return *mount;
}

Vec2 Position() {
  const Ref<Object> mount = RunLocal<Carrier>().object;
  return mount ? mount->Position() : Vec2(0);
}

Box View() { return Box::Around(Position(), Screen::Size() / PixelsPerUnit()); }

// On a screen of 1080 by 1920 a unit has 100 pixels, so (640, 960) lies one unit right of the
// camera.
Vec2 ScreenToWorld(Vec2 screenPoint) {
  return Position() + (screenPoint - Screen::Size() * 0.5f) / PixelsPerUnit();
}

Vec2 WorldToScreen(Vec2 worldPoint) {
  return (worldPoint - Position()) * PixelsPerUnit() + Screen::Size() * 0.5f;
}

}  // namespace Engine::Camera
