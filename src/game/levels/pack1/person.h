// An item that a tap turns to the next of its `total` pictures. While picture `indexCorrect` shows, the
// object of `col` has the tag `tag`; so make `col` the zone, and `tag` the item's `dropZoneName`. Delivered
// or not, it goes back to where it stood. It remembers no order, and rests at 0 after a drag: give the order
// to its parent.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "game/gameplay/goals/drag_and_drop.h"

class Person final : public GameCore::DragAndDrop {
 public:
  static void Describe(Schema<Person>& schema);

  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  void OnPointerPress() override;
  void OnPointerRelease() override;
  void ShowSprite(int index);

  Ref<SpriteRenderer> spritePerson;
  std::vector<Picture> sprites;
  int indexCorrect = 0;
  std::string tag;
  Ref<Collider> col;
  int total = 0;
  float swapDistance = 0.5f;  // a pointer that moves no farther in the world has tapped
  int currentSpriteIndex = 0;
  Vec2 mouseDownPosition{0}, startPos{0};
};
