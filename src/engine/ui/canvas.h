// The root of a piece of interface, inside which one unit is one pixel of the layout. A screen canvas covers
// the screen wherever the camera goes and whatever stands above it: 1080 wide, and 1920 high or more. A world
// canvas stays where it is put, at a hundredth of its parent's scale, for speech bubbles and labels.
#pragma once

#include "engine/core/component.h"
#include "engine/graphics/drawable.h"

namespace Engine {

class Rect;

// While it is off, the pointer passes through its canvas. Every canvas has one.
class Raycaster : public Component {};

// It draws nothing itself. As a Drawable it is asked to preload before the objects below it, even while
// hidden, and a hidden screen canvas then covers the screen so that what is below it is rasterised at the
// size at which it will be shown.
class Canvas : public Drawable {
 public:
  static constexpr float kLayoutWidth = 1080;
  enum class Space { Screen, World };

  Canvas() { NotesOwnChanges(); }
  static void Describe(Schema<Canvas>& schema);

  // Screen pixels for one pixel of a screen canvas.
  static float ScaleFactor();

  bool IsInWorld() const { return space_ == Space::World; }
  Rect& GetRect() const;

  void OnLoaded() override;
  void Draw(Painter&) override {}
  void Preload(Painter&) override { CoverScreen(); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { CoverScreen(); }
  void OnLateFrame() override { CoverScreen(); }
  void AddCompanions();
  void CoverScreen();

  Space space_ = Space::Screen;
};

// Keeps its rectangle on the part of the screen that no cutout reaches into. It belongs right below a canvas.
class SafeArea : public Component {
 public:
  SafeArea() { NotesOwnChanges(); }

 private:
  void OnFirstFrame() override { OnLateFrame(); }
  void OnLateFrame() override;
};

}  // namespace Engine
