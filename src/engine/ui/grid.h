// Lays the shown children of its object out in centred rows, from the top left, and makes its own rectangle
// as high as they need. With no columns they form one row, and it is the width that grows.
#pragma once

#include "engine/core/component.h"

namespace Engine {

class Grid : public Component {
 public:
  Grid() { NotesOwnChanges(); }
  static void Describe(Schema<Grid>& schema);

  // It does so itself before every frame is drawn.
  void Arrange();

  int columns = 1;
  Vec2 cell{100};
  Vec2 spacing{0};
  Vec2 padding{0};  // before the first and after the last row, or column

 private:
  void OnFirstFrame() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }
};

}  // namespace Engine
