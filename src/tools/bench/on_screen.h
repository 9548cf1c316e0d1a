// The parts of the benchmark that need a display: the game's first picture beside that of a bare SDL window,
// and what the real program costs while it rests in its menu.
#pragma once

#include "engine/core/math.h"

namespace Tools {

bool HasDisplay();

struct FirstPicture {
  // Seconds from starting the program to its first picture on the X screen, as a person waits for it: of a
  // program that only opens an SDL window and fills it with one colour, and of the game. Each is the median
  // of several runs.
  double bare = 0, game = 0;
};
FirstPicture MeasureFirstPicture(Engine::Vec2 size, int runs);

// Starts the game itself, lets it come to rest in the menu, and gives the share of one core that it then
// takes over `seconds`.
double MeasureRestingMenu(Engine::Vec2 size, double seconds);

}  // namespace Tools
