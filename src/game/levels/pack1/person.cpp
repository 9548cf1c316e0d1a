/*
 * Tells a tap from a drag at release, by how far the pointer has moved since the press. A tap
 * changes the picture, and with it the tag on `col`; a drag is left to DragAndDrop.
 */
#include "game/levels/pack1/person.h"

#include "engine/scene/schema.h"
#include "game/gameplay/input_gate.h"

using namespace GameCore;

void Person::Describe(Schema<Person>& schema) {
  schema.Base<DragAndDrop>();
  schema.Required("spritePerson", &Person::spritePerson);
  schema.Required("sprites", &Person::sprites);
  schema.Field("indexCorrect", &Person::indexCorrect);
  schema.Required("tag", &Person::tag);
  schema.Required("col", &Person::col);
  schema.Required("total", &Person::total);
  schema.Field("swapDistance", &Person::swapDistance);
}

void Person::OnValidate(Validation& validation) const {
  DragAndDrop::OnValidate(validation);
  // Pictures beyond `total` are allowed but never shown.
  validation.Require(total <= std::ssize(sprites), "'sprites' must hold 'total' pictures");
  // Also forces `total` to be at least 1, so the modulo in OnPointerRelease never divides by zero.
  validation.Require(indexCorrect >= 0 && indexCorrect < total, "'indexCorrect' must be below 'total'");
}

void Person::OnFirstFrame() {
  ShowSprite(0);
  startPos = PositionIn(GetObject(), useLocal);
}

void Person::ShowSprite(int index) {
  currentSpriteIndex = index;
  spritePerson->SetPicture(sprites[index]);
  col->GetObject().tag = index == indexCorrect ? tag : "Untagged";
}

void Person::OnPointerPress() {
  if (IsHintOpen()) return;
  mouseDownPosition = GetMouseWorldPosition();
  // The base gets every such press, as only the release shows whether it was a tap.
  DragAndDrop::OnPointerPress();
}

void Person::OnPointerRelease() {
  if (IsHintOpen()) return;
  if (Distance(mouseDownPosition, GetMouseWorldPosition()) <= swapDistance) {
    // With `total` 3 the index runs 0, 1, 2, 0.
    ShowSprite((currentSpriteIndex + 1) % total);
  } else {
    DragAndDrop::OnPointerRelease();
  }
  // After a tap too, which drags a little.
  PlaceIn(GetObject(), useLocal, startPos);
}
