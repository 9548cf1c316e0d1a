// How an item that is let go finds its zone and is handed to it, or goes back.
#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/event_list.h"
#include "game/foundation/prelude.h"

namespace Game::Scripts::GameCore {

enum class ZoneNames { CustomTagsAndTags, TagsOnly };
enum class ZoneKinds { Any, DropAreaOnly };

// The frontmost DropArea at the point with that custom tag; failing that, the hindmost collider whose object
// has that tag. Null when there is neither, and for an empty name.
Collider* FindZone(Vec2 worldPoint, const std::string& name, ZoneNames names);

struct Arrival {
  EventList onDrop;
  Callback<> accept, reject;
  int id = 0;
};

// Tries the zone's DropArea, then its DropAreaChangeSkin; one that is missing or throws passes the item on,
// and in the end it is rejected.
void HandOver(const Collider& zone, const Arrival& arrival, ZoneKinds kinds);

void LogRelease(bool foundZone);

// An item's resting place is kept in its parent's space (`local`) or in the world's.
inline Vec2 PositionIn(const Object& item, bool local) {
  return local ? item.localPosition : item.Position();
}
void PlaceIn(Object& item, bool local, Vec2 position);

}  // namespace Game::Scripts::GameCore
