// Searching and changing what lies above and below an object. Searches see hidden objects too, and give null
// when nothing matches.
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/prelude.h"

namespace Corvel::Utils::Utils {

// With these three the parent has no children afterwards; the children themselves last to the end of the
// frame.
void DestroyAllChild(Object& parent);
// Also drops the content files that are held in memory.
void ClearAllChild(Object& parent);
// From the last child to the first.
void DeleteAllChilds(Object& parent);

void SetActiveAllChild(Object& parent, bool active);
Object& AddChild(Object& parent, std::string name);

// Does not look at `child` itself.
template <class T>
T* FindComponentInParent(const Object& child) {
  return child.Parent() ? child.Parent()->FindAbove<T>() : nullptr;
}

// A direct child wins over a deeper namesake.
Object* FindChildWithName(std::string_view name, const Object& parent);

template <class T>
T* FindCompChildByName(std::string_view name, const Object& parent) {
  Object* child = FindChildWithName(name, parent);
  return child ? child->Find<T>() : nullptr;
}

// "/Kitchen/Fridge"
std::string GetFullPath(const Object* object);

void SetLayerRecursively(Object* object, int layerNumber);
// Only for the objects that draw something.
void SetSpriteLayerRecursively(Object* object, int layerNumber);

}  // namespace Corvel::Utils::Utils
