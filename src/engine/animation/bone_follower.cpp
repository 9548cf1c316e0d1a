#include "engine/animation/bone_follower.h"

#include "engine/scene/schema.h"

namespace Engine {

// Takes the bone's transform after the frame's other work and puts the object's own authored
// transform on top.
void BoneFollower::Describe(Schema<BoneFollower>& schema) {
  schema.Field("bone", &BoneFollower::boneName_);
  schema.Shorthand("bone", "bone");
}

void BoneFollower::OnValidate(Validation& validation) const {
  const Skeleton* skeleton = GetObject().Parent() ? GetObject().Parent()->Find<Skeleton>() : nullptr;
  validation.Require(skeleton, "what follows a bone must be a child of the skeleton's object");
  if (skeleton) skeleton->GetRig().BoneNamed(boneName_);
}

void BoneFollower::OnCreate() {
  skeleton_ = GetObject().Parent()->Get<Skeleton>();
  bone_ = skeleton_->GetRig().BoneNamed(boneName_);
  // Kept before the first OnLateFrame, which overwrites the local transform.
  onBone_ = GetObject().LocalTransform();
  OnLateFrame();
}

void BoneFollower::OnLateFrame() {
  // An object moved to another parent, or whose skeleton is gone, stays where it was left.
  if (skeleton_ && GetObject().Parent() == &skeleton_->GetObject()) {
    GetObject().SetLocalTransform(skeleton_->BoneTransform(bone_) * onBone_);
  }
}

}  // namespace Engine
