// The base of the levels in which a load is thrown off, won when the weight of all `dropObjects` is gone.
// Taking one empties its slots of `skeleton`; dropping it leaves a label, a copy of `weightTextPrefab` with
// a WeightText, where it started. The scene sets `HasWeight`.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/scene/template.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/helpers/drop_object.h"

namespace Game::Scripts::GameCore::Levels {

class WeightLevel : public BaseLevel {
 public:
  static void Describe(Schema<WeightLevel>& schema);

  void Hint() override { ShowFirstPendingHint(dropObjects); }

  void OnValidate(Validation& validation) const override;

 protected:
  void OnFirstFrame() override;
  void OnCreate() override { Weight = startWeight; }

  virtual void OnDropObject(Vec2 position, int weight);

  Ref<Skeleton> skeleton;

 private:
  void DeleteObjectName(const std::string& objName) { skeleton->ClearSlot(objName); }

  int startWeight = 0;  // kilograms
  List<DropObject> dropObjects;
  Template weightTextPrefab;
  int currentWeight = 0, weightToWin = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
