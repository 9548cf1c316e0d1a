// Keeps its object on a bone of the skeleton that its parent carries: `bone: head`. The object's own `at`,
// `turn` and `scale` count from the bone.
#pragma once

#include "engine/animation/skeleton.h"

namespace Engine {

class BoneFollower : public Component {
 public:
  static void Describe(Schema<BoneFollower>& schema);

  void OnValidate(Validation& validation) const override;

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  std::string boneName_;
  Ref<Skeleton> skeleton_;
  size_t bone_ = 0;
  Affine onBone_;
};

}  // namespace Engine
