// The part of the window in which the game is shown, side bars left out. Screen points are its pixels,
// counted from the bottom left.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine::Screen {

inline constexpr Vec2 kDefaultSize{540, 960};

Vec2 Size();
inline int Width() { return static_cast<int>(Size().x); }
inline int Height() { return static_cast<int>(Size().y); }
// The full-width band that no cutout reaches into.
Box SafeArea();
const std::vector<Box>& Cutouts();

// For the window, tools and tests. A window wider than 9:16 gives a narrower screen in its middle.
void Resize(Vec2 windowSize, std::vector<Box> cutouts = {});

}  // namespace Engine::Screen
