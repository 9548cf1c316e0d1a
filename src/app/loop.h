// Plays frames in real time until the window is closed.
#pragma once

#include "engine/platform/window.h"
#include "engine/runtime.h"

namespace App {

// Sleeps between frames. While the window is minimised the game is paused, and no time passes in it.
void Play(Engine::Runtime& runtime, Engine::Window& window);

}  // namespace App
