#include "engine/graphics/camera.h"

#include "engine/graphics/screen.h"

namespace Engine::Camera {
namespace {

float PixelsPerUnit() { return Screen::Size().y / kFullView.y; }

}  // namespace

Vec2 Position() { return Vec2(0); }

Box View() { return Box::Around(Position(), Screen::Size() / PixelsPerUnit()); }

Vec2 ScreenToWorld(Vec2 screenPoint) {
  return Position() + (screenPoint - Screen::Size() * 0.5f) / PixelsPerUnit();
}

Vec2 WorldToScreen(Vec2 worldPoint) {
  return (worldPoint - Position()) * PixelsPerUnit() + Screen::Size() * 0.5f;
}

}  // namespace Engine::Camera
