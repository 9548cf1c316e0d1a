// Operations on an object, reached through one of its components or for a whole branch.
#pragma once

#include "game/foundation/prelude.h"

namespace OtherExtentions {

// Shows or hides the whole object that carries the component. Throws for an absent one.
inline void SetActive(Ref<Component> component, bool value) { component->GetObject().SetActive(value); }

// The object stays where it is in the world.
inline void SetParent(Object& object, Object* parent) { object.SetParent(parent); }

inline void SetLayerRecursively(Object& object, int layer) {
  object.Visit([layer](Object& below) { below.layer = layer; });
}

}  // namespace OtherExtentions
