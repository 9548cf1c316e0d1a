/*
 * Adds two losing buttons and an opening tap to a WeightLevel. Both buttons end in LoseByChoosing;
 * drops and later hints go on to the base class.
 */
#include "game/levels/pack1/level10.h"

#include "engine/scene/schema.h"
#include "game/gameplay/staging.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

constexpr const char* kWifeLine = "Please don't honey.";
constexpr const char* kMotherLine = "You're a bad son.";

}  // namespace

void Level10::Describe(Schema<Level10>& schema) {
  schema.Base<WeightLevel>();
  schema.Required("saveMomAnim", &Level10::saveMomAnim);
  schema.Required("saveMomAnimIdle", &Level10::saveMomAnimIdle);
  schema.Required("saveWifeAnim", &Level10::saveWifeAnim);
  schema.Required("saveWifeAnimIdle", &Level10::saveWifeAnimIdle);
  schema.Required("buttonSaveMom", &Level10::buttonSaveMom);
  schema.Required("buttonSaveWife", &Level10::buttonSaveWife);
  schema.Required("click", &Level10::click);
  schema.Action("SaveMom", &Level10::SaveMom);
  schema.Action("SaveWife", &Level10::SaveWife);
}

void Level10::OnValidate(Validation& validation) const {
  WeightLevel::OnValidate(validation);
  // The skeleton belongs to the base level, but these animations are played only here, so they are
  // checked here.
  RequireAnimations(validation, skeleton, {saveMomAnim, saveMomAnimIdle, saveWifeAnim, saveWifeAnimIdle});
  // Validation and play use the same constants, so the text announced here is the text shown.
  validation.Says(kWifeLine);
  validation.Says(kMotherLine);
}

void Level10::OnFirstFrame() {
  DeactivateOnEnd(List<Click>{click});
  WeightLevel::OnFirstFrame();
}

void Level10::OnDropObject(Vec2 position, int weight) {
  // Hidden before the base handles the drop, so the losing choices are gone whatever the drop
  // leads to.
  Hide(buttonSaveMom, buttonSaveWife);
  WeightLevel::OnDropObject(position, weight);
}

// The line comes from the one who is not saved: saving the mother brings the wife's words, and
// SaveWife the mother's.
void Level10::SaveMom() { LoseByChoosing(kWifeLine, saveMomAnim, saveMomAnimIdle); }

void Level10::SaveWife() { LoseByChoosing(kMotherLine, saveWifeAnim, saveWifeAnimIdle); }

void Level10::LoseByChoosing(const std::string& line, const std::string& animation, const std::string& idle) {
  OnNotiShow(line);
  // `idle` loops, as PlayThen's last argument is left at its default, so the figures keep moving
  // after the loss.
  PlayThen(*skeleton, animation, idle);
  OnLose();
  Hide(buttonSaveMom, buttonSaveWife);
}

void Level10::Hint() {
  // `click` gives only its text, which the level shows itself; after the tap the base chooses the
  // hint.
  if (!click->IsComplete) return OnShowHint(click->Hint());
  WeightLevel::Hint();
}

}  // namespace Game::Scripts::GameCore::Levels
