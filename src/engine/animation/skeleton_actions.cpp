// What content may set on a skeleton and ask of it.
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace Engine {
namespace {

using Name = const std::string&;

// Looks up each name and drops the result, as only the exception matters. Like the two checks
// below, it leaves the skeleton unchanged.
void KnownAnimations(Skeleton& self, const auto&... animations) {
  (self.GetRig().AnimationNamed(animations), ...);
}
void KnownSkin(Skeleton& self, Name skin) { self.GetRig().SkinNamed(skin); }
void KnownSlot(Skeleton& self, Name slot) { self.GetRig().SlotNamed(slot); }

}  // namespace

void Skeleton::Describe(Schema<Skeleton>& schema) {
  schema.Field("rig", &Skeleton::rig_);
  schema.Field("wear", &Skeleton::wear_);
  // Kept apart from `wear`: OnLoaded builds the outfit with that and then sets these skins over
  // it.
  schema.Field("skin", &Skeleton::firstSkins_);
  schema.Field("paint", &Skeleton::paints_);
  schema.Field("color", &Skeleton::color_);
  schema.Field("play", &Skeleton::animation_);
  schema.Field("face", &Skeleton::face_);
  schema.Field("facesLeft", &Skeleton::facesLeft_);
  schema.Shorthand("skeleton", "rig");
  for (const char* option : {"wear", "skin", "paint", "color", "play", "face", "facesLeft"})
    schema.Option(option);
  DescribeActions(schema);
}

void Skeleton::DescribeActions(Schema<Skeleton>& schema) {
  // A template can't be passed as a value, so this generic lambda stands in for it and serves
  // actions with one name as well as two.
  const auto animations = [](Skeleton& self, const auto&... names) { KnownAnimations(self, names...); };
  schema.Action(
      "Play", +[](Skeleton& self, Name animation) { self.Play(animation, true); }, animations);
  // Unlike React, this has no callback, so nothing leads back to the resting animation at the end.
  schema.Action(
      "PlayOnce", +[](Skeleton& self, Name animation) { self.Play(animation, false); }, animations);
  schema.Action("React", &Skeleton::React, animations);
  // The second name becomes the resting animation before the first one starts, so the Rest that
  // ends the reaction goes on to it. Clearing the resting face lets that animation show its own.
  const auto playThen = +[](Skeleton& self, Name first, Name then) {
    self.restingAnimation_ = then;
    self.restingFace_.clear();
    self.React(first);
  };
  schema.Action("Play", playThen, animations);
  schema.Action("Face", &Skeleton::SetFace, [](Skeleton& self, Name face) { self.rig_->FaceNamed(face); });
  // Sets only the flag; the figure turns with the next Pose.
  schema.Action(
      "FaceLeft", +[](Skeleton& self) { self.facesLeft_ = true; });
  schema.Action(
      "FaceRight", +[](Skeleton& self) { self.facesLeft_ = false; });

  schema.Action(
      "WalkTo", +[](Skeleton& self, Object& place, float seconds) { self.Travel(place, seconds, "walk"); },
      [](Skeleton& self, Object&, float) { KnownAnimations(self, "walk"); });
  schema.Action(
      "WalkTo",
      +[](Skeleton& self, Object& place, float seconds, Name gait) { self.Travel(place, seconds, gait); },
      [](Skeleton& self, Object&, float, Name gait) { KnownAnimations(self, gait); });

  // This changes the outfit directly, so the pieces have to be chosen again, or Draw would go on
  // showing the old pictures.
  const auto wear = +[](Skeleton& self, Name skin) {
    self.outfit_.PutOn(skin);
    self.ChoosePieces();
  };
  const auto takeOff = +[](Skeleton& self, Name skin) {
    self.outfit_.TakeOff(skin);
    self.ChoosePieces();
  };
  schema.Action("Wear", wear, KnownSkin);
  schema.Action("TakeOff", takeOff, KnownSkin);
  schema.Action("SetSkin", &Skeleton::SetSkin, KnownSkin);
  schema.Action("ClearSlot", &Skeleton::ClearSlot, KnownSlot);
  // Shows the attachment named like the slot, where the rig reader files a slot's own picture. The
  // slot's setup attachment may be another.
  schema.Action(
      "ShowSlot", +[](Skeleton& self, Name slot) { self.SetAttachment(slot, slot); }, KnownSlot);

  const auto hold = +[](Skeleton& self, Name slot, const Picture& picture, float size) {
    // Scales the longer side to `size`: a picture of 64 by 32 held at 16 gets the scale 0.25 and
    // comes out 16 by 8, placed at the bone's origin.
    const Vec2 extent = picture.Bounds().Size();
    self.outfit_.SetGuest(slot,
                          {picture, Affine::From(Vec2(0), 0, Vec2(size / std::max(extent.x, extent.y)))});
    self.ChoosePieces();
  };
  const auto letGo = +[](Skeleton& self, Name slot) {
    self.outfit_.SetGuest(slot, {});
    self.ChoosePieces();
  };
  schema.Action("Hold", hold,
                [](Skeleton& self, Name slot, const Picture&, float) { KnownSlot(self, slot); });
  schema.Action("LetGo", letGo, KnownSlot);
}

void Skeleton::Travel(const Object& place, float seconds, std::string_view gait) {
  Object& object = GetObject();
  // In the object's own space the sign of x tells the side, even if the object is turned. An
  // upright, unscaled object at x 100 sent to x 40 gets -60 and faces left; at exactly 0 it keeps
  // its facing.
  const float ahead = (object.WorldTransform().Inverse() * place.Position()).x;
  if (ahead != 0) facesLeft_ = ahead < 0;
  // Calls Start and not Play, which would make the gait the animation to go back to. The facing is
  // set before, so that the pose made here has it.
  Start(gait, true, nullptr);
  // Otherwise an earlier walk could still pull the object towards its own goal.
  Tween::Kill(object);
  // The count is captured after Start has raised it. If something else starts playing on the way,
  // the counts differ on arrival and that animation is left alone.
  Tween::Move(object, place.Position(), seconds)
      .With(Ease::Linear)
      .OnComplete(Bind(this, [this, play = plays_] {
        if (plays_ == play) Rest();
      }));
}

}  // namespace Engine
