// The small movements that an event list may ask of any object: `Key.HopTo(Door, 0.5)`, `Box.Shake()`.
#pragma once

#include "engine/scene/schema.h"

namespace Engine {

void AddObjectMotions(Schema<Object> schema);

// Ends the object's pops and bounces at once, at the scale that they would have left it. For whatever sets
// the scale outright, as a swell that went on would scale that value instead.
void SettleSwells(Object& object);
// A quick swell and back, as an answer to a touch.
void Bounce(Object& object);

}  // namespace Engine
