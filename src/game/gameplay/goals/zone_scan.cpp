/*
 * Finds the zone under a released item and passes the item to the component that handles it.
 * FindZone picks a collider by name; HandOver then tries the zone components on its object in
 * turn.
 */
#include "game/gameplay/goals/zone_scan.h"

#include "game/gameplay/goals/drop_area.h"
#include "game/gameplay/goals/drop_area_change_skin.h"

namespace Game::Scripts::GameCore {
namespace {

template <class Zone, class... Extra>
bool TryZone(const Object& object, const Arrival& arrival, Extra... extra) {
  bool isHandled = false;
  Guarded([&] {
    Zone* zone = object.Find<Zone>();
    if (zone) zone->ChangeAnim(arrival.onDrop, arrival.accept, arrival.reject, extra...);
    // Set only after ChangeAnim has returned. A deactivated zone therefore counts as handled
    // although it called neither callback, and HandOver does not reject the item on its behalf.
    isHandled = zone != nullptr;
  });
  return isHandled;
}

}  // namespace

Collider* FindZone(Vec2 worldPoint, const std::string& name, ZoneNames names) {
  if (name.empty()) return nullptr;
  Collider* tagged = nullptr;
  for (Collider* hit : CollidersAt(worldPoint)) {
    const DropArea* area = hit->GetObject().Find<DropArea>();
    if (names == ZoneNames::CustomTagsAndTags && area && area->CustomTag() == name) return hit;
    // A custom tag ends the search at once, while an object tag is only remembered. Among several
    // tagged hits the last one is returned.
    if (hit->GetObject().tag == name) tagged = hit;
  }
  return tagged;
}

void HandOver(const Collider& zone, const Arrival& arrival, ZoneKinds kinds) {
  if (TryZone<DropArea>(zone.GetObject(), arrival, arrival.id)) return;
  if (kinds == ZoneKinds::Any && TryZone<DropAreaChangeSkin>(zone.GetObject(), arrival)) return;
  arrival.reject();
}

void LogRelease(bool foundZone) {
  Log::Write(Severity::Info, foundZone ? "Dropped in valid drop zone!" : "Returned to start position!");
}

void PlaceIn(Object& item, bool local, Vec2 position) {
  if (local) {
    item.localPosition = position;
  } else {
    item.SetPosition(position);
  }
}

}  // namespace Game::Scripts::GameCore
