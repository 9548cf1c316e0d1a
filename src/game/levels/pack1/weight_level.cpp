/*
 * Keeps a running weight against a target fixed on the first frame. The loads report back through
 * the handlers set there: one empties a slot, another takes off the weight, updates the display
 * and tests for the win.
 */
#include "game/levels/pack1/weight_level.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"

namespace Game::Scripts::GameCore::Levels {

void WeightLevel::Describe(Schema<WeightLevel>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("skeleton", &WeightLevel::skeleton);
  schema.Required("startWeight", &WeightLevel::startWeight);
  schema.Required("dropObjects", &WeightLevel::dropObjects);
  schema.Required("weightTextPrefab", &WeightLevel::weightTextPrefab);
}

void WeightLevel::OnValidate(Validation& validation) const {
  validation.Require(HasWeight, "'HasWeight' must be set");
  for (const auto& load : dropObjects)
    RequireSlots(validation, skeleton, {load->objectName, load->objectName1});
}

void WeightLevel::OnFirstFrame() {
  // A label for each load, as they may all be in the air at once.
  Pool::Prepare(weightTextPrefab, dropObjects.size());
  // Both start equal, then the loop lowers the target alone. From 100 with loads of 20 and 30,
  // `weightToWin` ends at 50.
  currentWeight = weightToWin = startWeight;
  for (const auto& load : dropObjects) {
    // OnDropObject is virtual, so a derived level's override receives the drop.
    load->OnDrop = Bind(this, &WeightLevel::OnDropObject);
    load->OnShowNoti = OnNotiShow;
    load->OnDeleteSlotName = Bind(this, &WeightLevel::DeleteObjectName);
    weightToWin -= load->Weight();
  }
}

void WeightLevel::OnDropObject(Vec2 position, int weight) {
  Pool::Spawn(weightTextPrefab, position).Get<WeightText>().Initialized(fmt::format("-{}kg", weight));
  currentWeight -= weight;
  OnShowWeight(currentWeight);
  if (currentWeight <= weightToWin) OnWin();
}

}  // namespace Game::Scripts::GameCore::Levels
