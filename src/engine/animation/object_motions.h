// The small movements that an event list may ask of any object: `Key.HopTo(Door, 0.5)`, `Box.Shake()`.
#pragma once

#include "engine/scene/schema.h"

namespace Engine {

void AddObjectMotions(Schema<Object> schema);

}  // namespace Engine
