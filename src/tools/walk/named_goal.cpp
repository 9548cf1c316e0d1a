/*
 * Decides whether the player could do what a hint asks at this moment. WhyHintCannotBeFollowed
 * finds the goals that carry the hint's text and puts each to WhyNotNow, which aims at the goal's
 * object and, for a zone, also at the items that belong there. Nothing is changed in the level; an
 * empty reason means that the hint can be followed.
 */
#include "tools/walk/named_goal.h"

#include <algorithm>

#include "engine/input/pointer_delivery.h"
#include "game/gameplay/goals/drag_goal.h"
#include "game/gameplay/goals/drop_area.h"
#include "game/gameplay/goals/drop_area_change_skin.h"
#include "tools/walk/aim.h"

namespace Tools {
namespace {

using namespace GameCore;

// The name by which the items of a zone find it; empty for an object that is no zone.
std::string ZoneName(const Object& object) {
  // A custom tag goes before the object's own. The name is compared with dropZoneName below, so
  // both must follow the same rule.
  if (const DropArea* area = object.Find<DropArea>(); area && !area->CustomTag().empty())
    return area->CustomTag();
  if (object.Find<DropArea>() || object.Find<DropAreaChangeSkin>()) return object.tag;
  return {};
}

Unfollowable WhyNotNow(const Component& component, const Goal& goal, Object& object, Object& level,
                       bool late) {
  // A finished Key gives "Key is done already", for good. When late, the reason is empty, which
  // counts as met.
  if (goal.IsComplete) return {late ? "" : object.name + " is done already", !late};
  const auto* switched = dynamic_cast<const SwitchedGoal*>(&component);
  if (switched && !switched->IsActive()) return {object.name + " takes no input"};

  const std::string zone = ZoneName(object);
  if (zone.empty()) {
    // An object that handles presses is to be pressed; any other is taken for a place to drop
    // something.
    const Aim aim = object.Find<PointerHandler>() ? AimToPress(object) : AimToDrop(object);
    return {aim.obstacle};
  }
  // A zone may come out only while its item is carried.
  if (const Aim aim = AimToDrop(object); !aim && object.IsShown()) return {aim.obstacle};
  std::vector<DragGoal*> items = level.FindAllBelow<DragGoal>();
  // What remains are the unfinished items meant for this zone.
  std::erase_if(items, [&](const DragGoal* item) { return item->dropZoneName != zone || item->IsComplete; });
  std::string firstObstacle;
  for (DragGoal* item : items) {
    if (!item->IsActive()) {
      firstObstacle = firstObstacle.empty() ? item->GetObject().name + " takes no input" : firstObstacle;
      continue;
    }
    const Aim aim = AimToPress(item->GetObject());
    // One active item within reach is enough, whatever stands in the way of the others.
    if (aim) return {};
    if (firstObstacle.empty()) firstObstacle = aim.obstacle;
  }
  // With no unfinished item left the reason is empty, so the zone raises no objection.
  return {firstObstacle};
}

}  // namespace

Unfollowable WhyHintCannotBeFollowed(const std::string& hint, Object& level, bool late) {
  if (hint.empty()) return {};
  Unfollowable first;
  bool named = false;
  for (Component* component : level.FindAllBelow<Component>()) {
    const auto* goal = dynamic_cast<const Goal*>(component);
    if (!goal || goal->Hint() != hint) continue;
    named = true;
    Unfollowable obstacle = WhyNotNow(*component, *goal, component->GetObject(), level, late);
    // Several goals may share a hint. One that can be met settles it; otherwise the first obstacle
    // found is given.
    if (!obstacle) return {};
    if (!first) first = std::move(obstacle);
  }
  return named ? first : Unfollowable{};
}

}  // namespace Tools
