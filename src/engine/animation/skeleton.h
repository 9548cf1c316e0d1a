// A cut-out figure: a rig, dressed and playing one animation at a time. It serves the scene and the interface
// alike. A hidden skeleton takes animations and skins, but its time stands still.
#pragma once

#include "engine/animation/outfit.h"
#include "engine/graphics/drawable.h"

namespace Engine {

class Skeleton : public Drawable {
 public:
  static void Describe(Schema<Skeleton>& schema);

  // Everything that takes the name of an animation, skin, slot or attachment throws for an unknown one.

  // Replaces what plays, with a short cross-fade. `onComplete` runs at the end of every play-through until
  // the animation is replaced.
  void Play(std::string_view animation, bool loop, Callback<> onComplete = nullptr);
  // Plays it once, then goes back to the animation that last looped.
  void React(std::string_view animation);
  const std::string& CurrentAnimation() const { return animation_; }
  // Looping what it goes back to, with nobody waiting for the end of a play-through: a reaction now would
  // cut nothing short.
  bool IsResting() const { return animation_ == restingAnimation_ && !onComplete_; }
  bool FacesLeft() const { return facesLeft_; }
  // In place of the animation's own, until the next Play.
  void SetFace(const std::string& face);

  // Replaces the skins set before. Of several, the later wins where two fill one slot. They show at once.
  void SetSkin(const std::string& skin) { SetSkins({skin}); }
  void SetSkins(std::vector<std::string> skins);
  const std::vector<std::string>& Skins() const { return outfit_.Skins(); }
  // The setup pose: every slot gets back its first attachment and full alpha. Bones always follow the
  // animation.
  void ResetSlots();
  void SetAttachment(std::string_view slot, const std::string& attachment);
  void ClearSlot(std::string_view slot) { SetAttachment(slot, {}); }
  // Empty for a cleared slot.
  const std::string& AttachmentName(std::string_view slot) const;
  void SetSlotAlpha(std::string_view slot, float alpha) { outfit_.SetAlpha(slot, alpha); }

  bool HasAnimation(std::string_view animation) const { return rig_->animations.contains(animation); }
  bool HasSkin(std::string_view skin) const { return rig_->skins.contains(skin); }
  bool HasSlot(std::string_view slot) const;
  bool HasAttachment(std::string_view slot, const std::string& attachment) const;
  const Rig& GetRig() const { return *rig_; }

  // From the bone to the object's own space, in the present pose.
  const Affine& BoneTransform(size_t bone) const { return pose_[bone].transform; }
  // The names of the pictures that it shows, back to front.
  std::vector<std::string> ShownPictures() const;

  // Of the pose in which it was loaded.
  std::optional<Box> Extent() const override { return extent_; }
  void OnLoaded() override;
  void Draw(Painter& painter) override;
  void Preload(Painter& painter) override;

 private:
  struct BonePose {
    Affine transform;
    float alpha = 1;
  };
  struct Piece {
    size_t slot;
    Picture picture;  // painted
    Affine placement;
  };

  static void DescribeActions(Schema<Skeleton>& schema);

  void OnEnable() override;
  void OnAnimate() override;

  void Start(std::string_view animation, bool loop, Callback<> onComplete);
  void Rest();
  void Advance();
  void BeginFade();
  void Pose();
  void ChoosePieces();
  // Plays `gait` on the way to `place`, facing it, and then goes back to what it did before.
  void Travel(const Object& place, float seconds, std::string_view gait);

  // As the scene sets them.
  std::shared_ptr<const Rig> rig_ = std::make_shared<Rig>();
  std::vector<std::string> wear_, firstSkins_;
  Paints paints_;
  Color color_;
  bool facesLeft_ = false;

  Outfit outfit_;
  std::string animation_, face_;
  std::string restingAnimation_, restingFace_;  // what React and Travel go back to
  Playback playback_;
  Callback<> onComplete_;
  int plays_ = 0;
  Ticks phase_ = 0;  // so that a crowd does not breathe in step

  std::vector<Offset> offsets_, fadeFrom_;  // by bone, of the animation alone
  std::vector<Offset> total_;  // by bone, with the rig's own motion and the outfit's build; kept for its room
  Ticks fadeStart_ = 0;
  std::vector<BonePose> pose_;
  std::vector<Piece> pieces_;  // back to front
  std::optional<Box> extent_;
};

}  // namespace Engine
