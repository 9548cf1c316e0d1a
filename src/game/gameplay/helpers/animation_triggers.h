// Small components through which event lists and animation events reach skeletons and animators.
#pragma once

#include <string>

#include "game/foundation/prelude.h"

namespace Engine {
class Skeleton;
}

class AnimTrigger : public Component {
 public:
  static void Describe(Schema<AnimTrigger>& schema);
  void Trigger();

  void OnValidate(Validation& validation) const override;

 private:
  Ref<Skeleton> skeleton;
  std::string animName;
  bool loop = false;
};

// Empties one slot of a skeleton, and puts back its attachment of the same name.
class DeleteObjectSkeleton : public Component {
 public:
  static void Describe(Schema<DeleteObjectSkeleton>& schema);
  void Delete();
  void Restore();

  void OnValidate(Validation& validation) const override;

  std::string objectName;

 private:
  void OnFirstFrame() override;

  Ref<Skeleton> skeleton;
  std::string prevAttachmentName;
};

// Works the animator of its own object.
class AnimationController : public Component {
 public:
  static void Describe(Schema<AnimationController>& schema);
  void PlayAnimation(const std::string& animationName);
  void DisableThis() { GetObject().SetActive(false); }
  void DestroyThis() { GetObject().Destroy(); }
};
