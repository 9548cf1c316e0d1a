/*
 * Turns an object into a point on the screen where a finger would reach it, or into a sentence
 * that says what is in the way. AimToPress and AimToDrop first rule out objects that cannot
 * respond, then hand Search a box in the world and a function that judges single points of it.
 * Search tries a grid of points from the middle outwards and converts the chosen one to screen
 * coordinates. An answer holds just for the present state of the world, so callers aim again after
 * frames have passed.
 */
#include "tools/walk/aim.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/input/pointer_delivery.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/gameplay/goals/drop_area.h"
#include "game/gameplay/goals/drop_area_change_skin.h"
#include "game/gameplay/goals/zone_scan.h"
#include "game/gameplay/helpers/cat.h"

namespace Tools {
namespace {

using namespace GameCore;

// In units of the world, in which a level is drawn at 0.9; less a little for rounding.
constexpr float kSmallestCollider = BoxCollider::kFingerSize * 0.9f - 0.01f;
constexpr float kSmallestButton = 0.85f;
// So much of a target of the smallest size must lie open.
constexpr float kOpenShare = 0.4f;
// An odd number puts one sample exactly in the middle: (4 + 0.5) / 9 is one half.
constexpr int kSamplesAcross = 9;
constexpr float kNarrowestScreen = 9.0f / 20;

// What is wrong with a point of the world: empty for nothing, and no value where the target is not.
using Inspection = std::function<std::optional<std::string>(Vec2)>;

// The obstacle is what makes an Aim false; its point means nothing then.
Aim Blocked(const Object& object, std::string_view why) {
  return {{}, fmt::format("{} {}", object.name, why)};
}

std::string CoveredBy(const Object& cover) { return "is covered by " + cover.name; }

// Spread evenly over the box, from its middle outwards.
std::vector<Vec2> Samples(const Box& box) {
  std::vector<Vec2> points;
  for (int row = 0; row < kSamplesAcross; ++row) {
    for (int column = 0; column < kSamplesAcross; ++column) {
      // The half puts each sample in the middle of its cell: a box 9 wide is sampled at 0.5, 1.5
      // and so on to 8.5, never on its edge.
      points.push_back(box.min + box.Size() * (Vec2(column, row) + 0.5f) / Vec2(kSamplesAcross));
    }
  }
  // Points at the same distance keep their grid order, so the same box gives the same choice.
  std::ranges::stable_sort(points, {}, [&](Vec2 point) { return Distance(point, box.Centre()); });
  return points;
}

// A screen canvas shrinks with the screen; the world is cut off at the sides.
Box ViewOf(const Object& object) {
  const Box view = Camera::View();
  const Canvas* canvas = object.FindAbove<Canvas>();
  if (canvas && !canvas->IsInWorld()) return view;
  // Keeps the middle strip that the narrowest screen would show: of a view 20 high, the middle 9
  // units.
  return view.Intersection(Box::Around(view.Centre(), view.Size().y * Vec2(kNarrowestScreen, 1)));
}

// The open point nearest the middle of what shows of `bounds`, provided that enough of it is open.
Aim Search(const Object& object, const Box& bounds, float smallest, const Inspection& inspect) {
  // Measured before the box is cut to the view, so that a large target that is partly off screen
  // is not called too small.
  if (std::min(bounds.Size().x, bounds.Size().y) < smallest) {
    return Blocked(object, fmt::format("is too small: {:.2f} x {:.2f} on screen, where {:.2f} is the least",
                                       bounds.Size().x, bounds.Size().y, smallest));
  }
  const Box visible = bounds.Intersection(ViewOf(object));
  std::string obstacle;
  if (!visible.Empty()) {
    // Each sample stands for an equal part, one of 81, of the area that shows.
    const float sampleArea = visible.Size().x * visible.Size().y / (kSamplesAcross * kSamplesAcross);
    std::optional<Vec2> best;
    float openArea = 0;
    for (const Vec2 point : Samples(visible)) {
      const std::optional<std::string> fault = inspect(point);
      // No value means that the point misses the target, an empty text that it is open, and any
      // other text names the fault. The first fault comes from the sample nearest the middle and
      // is the one reported.
      if (fault && obstacle.empty()) obstacle = *fault;
      if (!fault || !fault->empty()) continue;
      best = best.value_or(point);
      openArea += sampleArea;
      // For a least size of 0.85 the open area must reach 0.4 * 0.85 * 0.85 = 0.289. A target of
      // 0.9 x 0.9 has 0.01 to a sample and needs 29 open ones. With a least size of 0, the first
      // open sample is enough.
      if (openArea >= kOpenShare * smallest * smallest) return {Camera::WorldToScreen(*best), {}};
    }
  }
  // No sample found a fault, so the target has too little area: by itself if nothing was cut off,
  // otherwise because of the edge of the screen.
  if (obstacle.empty()) obstacle = visible == bounds ? "is too small" : "is off screen on a 9:20 screen";
  return Blocked(object, obstacle);
}

Object* InterfaceAt(Vec2 worldPoint) { return EventSystem::ObjectAt(Camera::WorldToScreen(worldPoint)); }

bool IsInterfaceControl(const Object& object) {
  return object.Find<InterfaceTapHandler>() || object.Find<InterfaceDragHandler>();
}

Aim AimAtControl(Object& object) {
  const Button* button = object.Find<Button>();
  if (button && (!button->IsLive() || !button->interactable)) return Blocked(object, "is switched off");
  const Box bounds = object.WorldTransform() * Rect::AreaOf(object);
  return Search(object, bounds, kSmallestButton, [&](Vec2 point) -> std::optional<std::string> {
    // The bounds may take in more than the area itself, as when the object is turned; such points
    // are no part of the target.
    if (!AreaContains(object, point)) return std::nullopt;
    const Object* hit = InterfaceAt(point);
    if (!hit) return "is masked, or its canvas takes no input";
    // What is hit is often a label or picture inside the control, so the nearest control above it
    // decides. If that is another one, the message still names the object that was hit.
    const Object* control = hit;
    while (control && !IsInterfaceControl(*control)) control = control->Parent();
    return control == &object ? "" : CoveredBy(*hit);
  });
}

// `rivalAt` gives the object that would get the gesture at a point of the collider.
Aim AimAtCollider(Object& object, float smallest, const std::function<const Object*(Vec2)>& rivalAt) {
  // Where there are several live colliders, only the first is aimed at.
  const std::vector<Collider*> colliders = object.FindLive<Collider>();
  if (colliders.empty()) {
    return Blocked(object, object.Find<Collider>() ? "has its collider switched off" : "has no collider");
  }
  const Collider& collider = *colliders.front();
  return Search(object, collider.Bounds(), smallest, [&](Vec2 point) -> std::optional<std::string> {
    if (!collider.Contains(point)) return std::nullopt;
    // The interface is asked before the world, so whatever it has at this point counts as the
    // cover, even if the object would win among its rivals.
    const Object* cover = InterfaceAt(point);
    if (!cover) cover = rivalAt(point);
    return !cover || cover == &object ? "" : CoveredBy(*cover);
  });
}

bool Answers(const Object& object, const std::string& name) {
  // The slashes make whole path elements match: "Kitchen/Door" finds "House/Kitchen/Door" but not
  // "House/OldKitchen/Door".
  if (!name.starts_with('"')) return object.name == name || ("/" + object.Path()).ends_with("/" + name);
  return object.Find<Button>() && std::ranges::any_of(object.FindAllBelow<Text>(), [&](const Text* label) {
           return '"' + label->text + '"' == name;
         });
}

}  // namespace

std::vector<Object*> ObjectsCalled(const std::string& name, const Object& level) {
  std::vector<Object*> found;
  const auto collect = [&](Object& object) {
    if (Answers(object, name)) found.push_back(&object);
  };
  level.Visit(collect);
  // The whole scene is searched only when the level has no match, so a level's own object hides
  // one of the same name on the game screen.
  if (found.empty()) level.GetScene().Root().Visit(collect);
  return found;
}

Vec2 MiddleOf(const Object& object) {
  if (const Collider* collider = object.Find<Collider>()) return collider->Bounds().Centre();
  for (const auto& component : object.Components()) {
    if (const std::optional<Box> extent = component->Extent())
      return object.WorldTransform() * extent->Centre();
  }
  return object.Position();
}

// The checks run from the plainest reason to the finest, and the first that fails is reported.
// Interface controls branch off early, since they need neither a PointerHandler nor a collider.
Aim AimToPress(Object& object) {
  if (!object.IsShown()) return Blocked(object, "is hidden");
  if (IsInterfaceControl(object)) return AimAtControl(object);
  if (object.FindLive<PointerHandler>().empty()) return Blocked(object, "does not handle presses");
  const auto goals = object.FindLive<SwitchedGoal>();
  // Only a goal that stands alone on the object can rule it out; with several, this check is
  // passed over.
  if (goals.size() == 1 && !goals.front()->IsActive()) return Blocked(object, "is deactivated");
  return AimAtCollider(object, kSmallestCollider, PressTargetAt);
}

Aim AimToDrop(Object& object) {
  if (!object.IsShown()) return Blocked(object, "is hidden");
  const DropArea* area = object.Find<DropArea>();
  if (area || object.Find<DropAreaChangeSkin>()) {
    // A custom tag takes precedence over the object's own tag, as it does in ZoneName.
    const std::string& name = area && !area->CustomTag().empty() ? area->CustomTag() : object.tag;
    if (name == Object::kUntagged) return Blocked(object, "has no tag by which an item could find it");
    return AimAtCollider(object, kSmallestCollider, [&](Vec2 point) -> const Object* {
      // The rival is whichever zone of the same name is found at this point, so an overlapping
      // zone that would be picked instead counts as a cover.
      const Collider* zone = FindZone(point, name, ZoneNames::CustomTagsAndTags);
      return zone ? &zone->GetObject() : nullptr;
    });
  }
  // An object that is no zone needs just one uncovered sample within a quarter of a unit of its
  // middle.
  return Search(object, Box::Around(MiddleOf(object), Vec2(0.5f)), 0, [](Vec2 point) -> std::string {
    const Object* cover = InterfaceAt(point);
    return cover ? CoveredBy(*cover) : "";
  });
}

Aim AimToPan(Vec2 offset) {
  const Box view = Camera::View();
  // Start points are limited so that the end of the drag stays in view as well. With a view from
  // -5 to 5 and an offset of 3, they lie between -5 and 2.
  for (const Vec2 point : Samples(view.Intersection({view.min - offset, view.max - offset}))) {
    const Object* target = PressTargetAt(point);
    // An object marked InCorrect counts as background although it may handle presses; so does one
    // without a PointerHandler.
    const bool isBackground = !target || target->Find<Levels::InCorrect>() || !target->Find<PointerHandler>();
    if (isBackground && !InterfaceAt(point)) return {Camera::WorldToScreen(point), {}};
  }
  return {{}, "there is no free place to take hold of the background"};
}

}  // namespace Tools
