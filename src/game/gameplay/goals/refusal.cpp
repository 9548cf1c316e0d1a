/*
 * Decides whether and how the scene answers a failed drop. ReactToRefusal surveys what lies at the
 * point, lets the nearest resting character look puzzled or leaves a mark, then picks at most one
 * line and has the level show it. IsZoneClosedAt supplies the "too early" verdict that callers
 * pass in. The search for characters, things and zones stays within the item's own level, or
 * covers the whole scene when no level is above the item.
 */
#include "game/gameplay/goals/refusal.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/drop_area.h"
#include "game/gameplay/goals/drop_area_change_skin.h"
#include "game/gameplay/goals/wipe_action.h"

namespace Game::Scripts::GameCore {
namespace {

constexpr std::string_view kPuzzled = "puzzled", kPuzzledBack = "puzzled-back";
const std::string kNotYet = "Not yet!";
// In square units: what is larger is a wall, the ground or the sky.
constexpr float kLargestThing = 60;
// Nearer than this to a character's middle, a thing is in front of it whichever way it faces.
constexpr float kRightThere = 0.5f;
constexpr std::string_view kMark = "common/puzzled-mark";
constexpr float kAbovePoint = 0.9f;

// An object counts as within itself, so a test against the item covers both the item and its
// parts.
bool IsWithin(const Object& object, const Object& ancestor) {
  for (const Object* step = &object; step; step = step->Parent()) {
    if (step == &ancestor) return true;
  }
  return false;
}

// Unlike LevelOf, this does not fall back to the scene's first level: an item outside every level
// searches from the root.
const Object& ScopeOf(const Object& item) {
  const BaseLevel* level = item.FindAbove<BaseLevel>();
  return level ? level->GetObject() : item.GetScene().Root();
}

std::optional<Box> WorldExtent(const Component& component) {
  const std::optional<Box> extent = component.Extent();
  if (!extent) return std::nullopt;
  return component.GetObject().WorldTransform() * *extent;
}

float DistanceTo(const Box& box, Vec2 point) {
  // Clamping leaves a point inside the box unchanged, so the distance there is exactly 0. Survey
  // relies on this to tell "at the point" from "near it".
  const Vec2 nearest{std::clamp(point.x, box.min.x, box.max.x), std::clamp(point.y, box.min.y, box.max.y)};
  return Distance(point, nearest);
}

struct Sight {
  std::vector<const Object*> things;  // what lies at the point, characters first
  Skeleton* nearest = nullptr;        // of the characters that are at rest
};

// Collects in three passes: characters, colliders, pictures. The order matters because LineAbout
// takes the first thing that has a line. An object can be listed twice, which does no harm for
// that reason.
Sight Survey(const Object& item, Vec2 point) {
  const Object& scope = ScopeOf(item);
  Sight sight;
  float nearestDistance = 0;
  for (Skeleton* character : scope.FindAllBelow<Skeleton>()) {
    const std::optional<Box> box = WorldExtent(*character);
    if (!character->IsLive() || !box || !character->HasAnimation(kPuzzled)) continue;
    // The released item lies at the point itself and must not be taken for the thing it was
    // dropped on.
    if (IsWithin(character->GetObject(), item)) continue;
    const float distance = DistanceTo(*box, point);
    if (distance == 0) sight.things.push_back(&character->GetObject());
    // A busy character still counts as a thing at the point, but is not interrupted for the
    // puzzled look.
    if (!character->IsResting()) continue;
    // Of several at the point, the one whose middle is nearest.
    const float rank = distance == 0 ? -1 / (1 + Distance(box->Centre(), point)) : distance;
    // The smaller rank wins. Inside two boxes whose middles are 0 and 3 away the ranks are -1 and
    // -0.25, while a character 2 units off ranks 2, so being at the point beats being near it.
    if (!sight.nearest || rank < nearestDistance) {
      sight.nearest = character;
      nearestDistance = rank;
    }
  }
  for (const Collider* collider : CollidersAt(point)) {
    const Object& object = collider->GetObject();
    // CollidersAt knows nothing of the item, so the level, the item's own parts and large areas
    // are sorted out here.
    if (IsWithin(object, scope) && !IsWithin(object, item) && IsAThing(collider->Bounds())) {
      sight.things.push_back(&object);
    }
  }
  for (const Drawable* picture : scope.FindAllBelow<Drawable>()) {
    const std::optional<Box> box = WorldExtent(*picture);
    if (!picture->IsLive() || !box || !box->Contains(point) || !IsAThing(*box)) continue;
    if (!IsWithin(picture->GetObject(), item)) sight.things.push_back(&picture->GetObject());
  }
  return sight;
}

// Where nobody looks puzzled, a mark a little above the point says the same.
void LeaveMark(Vec2 point) { Pool::Spawn(Template(std::string(kMark)), point + Vec2(0, kAbovePoint)); }

void LookPuzzled(Skeleton& character, Vec2 point) {
  // The inverse transform brings the point into the character's own space, where the sign of x
  // tells the side. With x at -2, a character that faces left has the point in front; one that
  // faces right has it behind and uses "puzzled-back" if it owns that animation.
  const float ahead = (character.GetObject().WorldTransform().Inverse() * point).x;
  const bool isInFront = std::abs(ahead) < kRightThere || (ahead < 0) == character.FacesLeft();
  character.Glance(!isInFront && character.HasAnimation(kPuzzledBack) ? kPuzzledBack : kPuzzled);
}

const std::string* LineAbout(const Object& item, const Sight& sight) {
  const Refusal* refusal = item.Find<Refusal>();
  if (!refusal) return nullptr;
  for (const Object* thing : sight.things) {
    // A thing without a line does not end the search, so a picture can still supply one when the
    // character at the point has none.
    if (const std::string* line = refusal->LineFor(*thing)) return line;
  }
  return nullptr;
}

bool IsRubbedWith(const Object& item) {
  // Every WipeAction in scope counts, finished or not, so a cloth stays exempt after its work is
  // done.
  return std::ranges::any_of(ScopeOf(item).FindAllBelow<WipeAction>(),
                             [&item](const WipeAction* goal) { return goal->objectWipe == item.tag; });
}

// A zone that has taken its item and gone is not closed but done.
template <class Zone>
bool IsClosed(const Zone& zone, Vec2 point) {
  if (zone.IsComplete) return false;
  const Collider* collider = zone.GetObject().template Find<Collider>();
  if (!collider || !collider->Contains(point)) return false;
  // One reason is enough: the zone is not live, it is not active yet, or its collider is not live.
  return !zone.IsLive() || !zone.IsActive() || !collider->IsLive();
}

}  // namespace

void Refusal::Describe(Schema<Refusal>& schema) {
  schema.Custom("saysOn", [](Refusal& self, const Value& value, Reader& reader) {
    const std::span<const Value> entries = value.Entries();
    // Sized once before the loop, so no entry moves while Read is working on its target. The key
    // of each entry names the target and its value is the text.
    self.saysOn.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      Read(entries[i].Scalar(entries[i].key), self.saysOn[i].target, reader);
      self.saysOn[i].text = entries[i].Text();
      NoteTranslatable(entries[i].text, entries[i]);
    }
  });
  schema.Text("tooEarly", &Refusal::tooEarly);
  schema.Shorthand("saysOn", "saysOn");
  schema.Shorthand("tooEarly", "tooEarly");
}

const std::string* Refusal::LineFor(const Object& target) const {
  for (const Line& line : saysOn) {
    // The first matching entry wins. An entry for an object inside another must therefore stand
    // before the entry for the outer one, or it is never reached.
    if (line.target && IsWithin(target, *line.target)) return &line.text;
  }
  return nullptr;
}

BaseLevel* LevelOf(const Object& thing) {
  if (BaseLevel* level = thing.FindAbove<BaseLevel>()) return level;
  const std::vector<BaseLevel*> levels = thing.GetScene().Root().FindAllBelow<BaseLevel>();
  return levels.empty() ? nullptr : levels.front();
}

// The limit itself still passes: 6 by 10 is a thing, 8 by 8 is not.
bool IsAThing(const Box& box) { return box.Size().x * box.Size().y <= kLargestThing; }

bool IsLevelOver(const Object& thing) {
  const BaseLevel* level = LevelOf(thing);
  return level && level->IsEnded();
}

void ReactToRefusal(const Object& item, Vec2 point, bool tooEarly, bool hasItsOwnAnswer) {
  BaseLevel* level = LevelOf(item);
  if (level && level->IsEnded()) return;
  // A cloth or a sponge works while it is held; letting go of it is no refusal.
  if (!tooEarly && IsRubbedWith(item)) return;
  const Sight sight = Survey(item, point);
  // A drop on empty ground gets no reaction, but one that came too early is answered even there.
  if (sight.things.empty() && !tooEarly) return;
  // There is no limit on distance: a character at the far end of the level reacts if no other is
  // closer.
  if (sight.nearest) {
    LookPuzzled(*sight.nearest, point);
  } else {
    LeaveMark(point);
  }

  const Refusal* refusal = item.Find<Refusal>();
  const std::string* line = nullptr;
  // The item's own text comes first, even if it also has its own answer; `hasItsOwnAnswer`
  // silences only the usual line.
  if (tooEarly && refusal && !refusal->TooEarly().empty()) {
    line = &refusal->TooEarly();
  } else if (tooEarly) {
    line = hasItsOwnAnswer ? nullptr : &kNotYet;
  } else {
    line = LineAbout(item, sight);
  }
  // Without a level there is nowhere to show the line, though the look or the mark has already
  // appeared.
  if (line && level) level->OnNotiShow(*line);
}

bool IsZoneClosedAt(const Object& item, const std::string& zoneName, Vec2 point) {
  if (zoneName.empty()) return false;
  const Object& scope = ScopeOf(item);
  for (const DropArea* zone : scope.FindAllBelow<DropArea>()) {
    // Accepts the same two names as FindZone does for a dragged item, so both agree on which zone
    // is meant.
    const bool isNamed = zone->CustomTag() == zoneName || zone->GetObject().tag == zoneName;
    if (isNamed && IsClosed(*zone, point)) return true;
  }
  for (const DropAreaChangeSkin* zone : scope.FindAllBelow<DropAreaChangeSkin>()) {
    if (zone->GetObject().tag == zoneName && IsClosed(*zone, point)) return true;
  }
  return false;
}

}  // namespace Game::Scripts::GameCore
