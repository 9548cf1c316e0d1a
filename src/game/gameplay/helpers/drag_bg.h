// A background that follows a drag anywhere on the screen, within limits.
#pragma once

#include "game/foundation/prelude.h"

class DragBG : public Component {
 public:
  static void Describe(Schema<DragBG>& schema);

  // Switching it off halts a pan that is under way; switching it on again resumes that pan.
  bool CanDrag() const { return canDrag; }
  void SetCanDrag(bool value) { canDrag = value; }

  // Shows a hint's marker. If it lies on such a background, that glides until the marker is in view.
  static void ShowMarker(Object& marker);

 private:
  void OnFrame() override;
  Vec2 WithinLimits(Vec2 position) const;

  // The lowest and the highest local position.
  Vec2 limitX{0}, limitY{0};
  Vec2 _offset{0};
  bool _isDragging = false;
  bool canDrag = true;
};
