/*
 * Runs onClicked at the press itself, without waiting for the release; a press while a hint is
 * open is dropped, not kept.
 */
#include "game/gameplay/helpers/click_spawn.h"

#include "engine/scene/schema.h"
#include "game/gameplay/input_gate.h"
#include "game/gameplay/requirements.h"

void ClickSpawn::Describe(Schema<ClickSpawn>& schema) { schema.Field("onClicked", &ClickSpawn::onClicked); }

void ClickSpawn::OnValidate(Validation& validation) const { GameCore::RequireCollider(validation, *this); }

void ClickSpawn::OnPointerPress() {
  if (!GameCore::IsHintOpen()) onClicked();
}
