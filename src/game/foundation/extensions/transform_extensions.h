// Changing one coordinate of a position and leaving the others.
#pragma once

#include "engine/physics/space.h"
#include "engine/ui/rect.h"
#include "game/foundation/prelude.h"

namespace TransformExtensions {

// Reads the world position and writes it back whole, so y keeps the value it has at the time of
// the call.
inline void SetGlobalX(Object& object, float x) { object.SetPosition({x, object.Position().y}); }
inline void SetGlobalY(Object& object, float y) { object.SetPosition({object.Position().x, y}); }
// Position() holds only x and y, so depth is set through Space, which takes all three together.
inline void SetGlobalZ(Object& object, float z) { Space::SetPosition(object, {object.Position(), z}); }

inline void SetLocalX(Object& object, float x) { object.localPosition.x = x; }
inline void SetLocalY(Object& object, float y) { object.localPosition.y = y; }
// Depth is a field of its own, apart from localPosition.
inline void SetLocalZ(Object& object, float z) { object.localZ = z; }

inline void SetAnchoredX(Rect& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }
inline void SetAnchoredY(Rect& rect, float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }
// Writes the same field as SetLocalZ, since the anchored position has no depth.
inline void SetAnchoredZ(Rect& rect, float z) { rect.GetObject().localZ = z; }

// Whether `ancestor` lies above the object, at any distance.
inline bool CheckParent(const Object& object, const Object& ancestor) {
  // The first test makes the answer false when both are the same object.
  return &object != &ancestor && object.IsWithin(ancestor);
}

}  // namespace TransformExtensions
