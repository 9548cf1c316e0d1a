/*
 * Sizes and places canvases so that layout units fit the screen, and fits the safe area inside
 * them. Screen canvases are fitted again on each late frame, while world canvases are scaled once
 * on loading.
 */
#include "engine/ui/canvas.h"

#include "engine/core/changes.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"

namespace Engine {

constexpr float kWorldCanvasScale = 0.01f;

static EnumNames<Canvas::Space> NamesOf(Canvas::Space) {
  return {{"screen", Canvas::Space::Screen}, {"world", Canvas::Space::World}};
}

void Canvas::Describe(Schema<Canvas>& schema) { schema.Field("space", &Canvas::space_); }

float Canvas::ScaleFactor() { return Screen::Size().x / kLayoutWidth; }

Rect& Canvas::GetRect() const { return GetObject().Get<Rect>(); }

void Canvas::OnLoaded() {
  AddCompanions();
  // This multiplies the scale that content gave, so a second call would shrink the canvas again.
  if (IsInWorld()) GetObject().localScale *= kWorldCanvasScale;
}

void Canvas::OnCreate() {
  AddCompanions();
  CoverScreen();
  // Hidden objects are used as places, so they too must stand where their anchors say.
  GetRect().ArrangeBranch();
}

void Canvas::AddCompanions() {
  if (!GetObject().Find<Rect>()) GetObject().Add<Rect>();
  if (!GetObject().Find<Raycaster>()) GetObject().Add<Raycaster>();
}

void Canvas::CoverScreen() {
  if (IsInWorld()) return;
  Object& object = GetObject();
  const Vec2 above = object.Parent() ? object.Parent()->WorldTransform().Scale() : Vec2(1);
  // The scale below is divided by this one, so a flattened parent leaves the canvas as it was.
  if (above.x == 0 || above.y == 0) return;
  const Vec2 scale = object.localScale, position = object.localPosition;
  // With a view 10.8 units wide and a parent scaled by 2, the local scale is 10.8 / 1080 / 2 =
  // 0.005.
  object.localScale = Camera::View().Size().x / kLayoutWidth / above;
  object.SetPosition(Camera::Position());
  if (object.localScale != scale || object.localPosition != position) Changes::Note();
  GetRect().SetSizeDelta(Screen::Size() / ScaleFactor());
}

void SafeArea::OnLateFrame() {
  const Box safe = Screen::SafeArea();
  const float scale = Canvas::ScaleFactor();
  // The canvas has its origin in the middle. On a 540 by 1200 screen the factor is 0.5 and this
  // corner is (-540, -1200).
  const Vec2 corner = Screen::Size() / scale * -0.5f;
  GetObject().Get<Rect>().Cover({corner + safe.min / scale, corner + safe.max / scale});
}

}  // namespace Engine
