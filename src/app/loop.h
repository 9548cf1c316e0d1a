// Plays frames in real time until the window is closed.
#pragma once

#include <functional>

#include "engine/platform/window.h"
#include "engine/runtime.h"

namespace App {

// Sleeps between frames. While the window is minimised the game is paused, and no time passes in it.
// Once `isStill` has said for a while that frames change nothing, frames come at a slower beat, and at once
// when there is input.
void Play(Engine::Runtime& runtime, Engine::Window& window, const std::function<bool()>& isStill = {});

}  // namespace App
