// How a scene answers a drop that comes to nothing: the nearest character turns a puzzled look on it, and a
// line is said where the idea was a fair one. An item carries its lines in a Refusal:
//
//   - {name: Ice, use: common/item, ..., saysOn: {River: It melts before it gets there.}, tooEarly: Not so
//   fast!}
#pragma once

#include <string>
#include <vector>

#include "game/foundation/prelude.h"

namespace Game::Scripts::GameCore {

class BaseLevel;

class Refusal : public Component {
 public:
  static void Describe(Schema<Refusal>& schema);

  // The line for a drop on `target` or on something below it; null when there is none.
  const std::string* LineFor(const Object& target) const;
  // For a drop on the item's own place before that is open. Empty for the usual "Not yet!".
  const std::string& TooEarly() const { return tooEarly; }

 private:
  struct Line {
    Ref<Object> target;
    std::string text;
  };

  std::vector<Line> saysOn;
  std::string tooEarly;
};

// The level that `thing` belongs to: the one above it, else the first of its scene.
BaseLevel* LevelOf(const Object& thing);
bool IsLevelOver(const Object& thing);
// Smaller than a wall, the ground or the sky, which are places rather than things in them.
bool IsAThing(const Box& box);

// The item has been refused at `point`. On a person, animal or thing, the nearest character that is at rest
// reacts; a line from the item's Refusal is said as a notification. For `tooEarly` there is always one: the
// usual "Not yet!", unless the item's content `hasItsOwnAnswer` to every refusal.
void ReactToRefusal(const Object& item, Vec2 point, bool tooEarly, bool hasItsOwnAnswer = false);

// Whether a zone for `zoneName` that is hidden, or not taking items yet, lies at the point.
bool IsZoneClosedAt(const Object& item, const std::string& zoneName, Vec2 point);

}  // namespace Game::Scripts::GameCore
