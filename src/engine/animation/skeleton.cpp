/*
 * Moves a rig's bones by the playing animation and draws the pictures that hang on them. Pose
 * works out `pose_`, a transform and alpha for each bone, and runs with every Advance;
 * ChoosePieces works out `pieces_`, the pictures to show, and has to run whenever the clip, the
 * glance, the face or the outfit changes. Draw only joins the two. OnLoaded must come before the
 * rest, as it dresses the outfit from the fields that the scene has filled.
 */
#include "engine/animation/skeleton.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/graphics/painter.h"

namespace Engine {
namespace {

// 0.15 seconds. The multiplication comes first, since 15 / 100 alone is 0 in integers.
constexpr Ticks kCrossFade = kTicksPerSecond * 15 / 100;

// Up to four seconds, and the same in every run.
Ticks PhaseOf(const Object& object) {
  // Unsigned overflow wraps, and the cast makes letters beyond ASCII count the same whether char
  // is signed or not. The low bits of such products are poorly mixed, so the last eight are
  // dropped.
  uint32_t hash = 0;
  for (const char letter : object.Path()) hash = (hash + static_cast<unsigned char>(letter)) * 2654435761u;
  return (hash >> 8) % (4 * kTicksPerSecond);
}

}  // namespace

void Skeleton::OnLoaded() {
  outfit_ = Outfit(rig_, wear_, paints_);
  if (!firstSkins_.empty()) outfit_.SetSkins(firstSkins_);
  phase_ = PhaseOf(GetObject());
  // Only for its exception, so that a wrong name fails on loading.
  if (!face_.empty()) rig_->FaceNamed(face_);
  if (animation_.empty()) animation_ = rig_->start;
  if (!animation_.empty()) playback_ = Playback(rig_->AnimationNamed(animation_), true);
  restingAnimation_ = animation_;
  restingFace_ = face_;
  // The extent below needs both the bones' transforms and the pieces.
  Pose();
  ChoosePieces();
  for (const auto& [slot, picture, placement] : pieces_) {
    const Box box = BoneTransform(rig_->slots[slot].bone) * placement * picture.Bounds();
    extent_ = extent_ ? extent_->Union(box) : box;
  }
}

void Skeleton::Play(std::string_view animation, bool loop, Callback<> onComplete) {
  // Checked first, so that an unknown name throws before the resting animation is overwritten.
  rig_->AnimationNamed(animation);
  if (loop) {
    restingAnimation_ = animation;
    restingFace_.clear();
  }
  Start(animation, loop, std::move(onComplete));
}

void Skeleton::React(std::string_view animation) { Start(animation, false, Bind(this, &Skeleton::Rest)); }

// Lays a single play-through over the current animation, whose playback, callback and play count
// go on untouched.
void Skeleton::Glance(std::string_view animation) {
  glancePlayback_ = Playback(rig_->AnimationNamed(animation), false);
  glance_ = animation;
  ChoosePieces();
  Pose();
}

void Skeleton::Rest() {
  if (restingAnimation_.empty()) return;
  Start(restingAnimation_, true, nullptr);
  // Has to follow Start, which clears the face.
  SetFace(restingFace_);
}

void Skeleton::Start(std::string_view animation, bool loop, Callback<> onComplete) {
  playback_ = Playback(rig_->AnimationNamed(animation), loop);
  animation_ = animation;
  onComplete_ = std::move(onComplete);
  glance_.clear();
  // Tells Advance and Travel that what they were following has been replaced.
  ++plays_;
  face_.clear();
  // Has to come before Advance, whose Pose overwrites the offsets to fade from.
  BeginFade();
  ChoosePieces();
  Advance();
}

void Skeleton::SetFace(const std::string& face) {
  if (!face.empty()) rig_->FaceNamed(face);
  // Setting the resting face too brings this face back after a reaction, even if it was set during
  // one.
  face_ = restingFace_ = face;
  ChoosePieces();
}

void Skeleton::SetSkins(std::vector<std::string> skins) {
  outfit_.SetSkins(std::move(skins));
  ChoosePieces();
}

void Skeleton::ResetSlots() {
  outfit_.ResetSlots();
  ChoosePieces();
}

void Skeleton::SetAttachment(std::string_view slot, const std::string& attachment) {
  outfit_.SetAttachment(slot, attachment);
  ChoosePieces();
}

const std::string& Skeleton::AttachmentName(std::string_view slot) const {
  return outfit_.AttachmentName(rig_->SlotNamed(slot));
}

bool Skeleton::HasSlot(std::string_view slot) const {
  return std::ranges::count(rig_->slots, slot, &Rig::Slot::name) > 0;
}

bool Skeleton::HasAttachment(std::string_view slot, const std::string& attachment) const {
  // HasSlot goes first because SlotNamed would throw for an unknown slot, where this should answer
  // false.
  return HasSlot(slot) && rig_->HasAttachment(rig_->SlotNamed(slot), attachment);
}

std::vector<std::string> Skeleton::ShownPictures() const {
  std::vector<std::string> names;
  for (const Piece& piece : pieces_) names.push_back(piece.picture.Name());
  return names;
}

void Skeleton::OnEnable() {
  playback_.Resume();
  glancePlayback_.Resume();
  Pose();
}

void Skeleton::OnAnimate() { Advance(); }

void Skeleton::Advance() {
  const Playback::Progress progress = playback_.Advance();
  if (progress.changedClip) {
    BeginFade();
    ChoosePieces();
  }
  if (!glance_.empty() && glancePlayback_.Advance().completed) {
    glance_.clear();
    ChoosePieces();
  }
  Pose();
  // A cue may start another animation, which replaces `onComplete_`. The count then differs, and
  // the new callback isn't run for the end of the old animation.
  const int play = plays_;
  for (const EventList& cue : progress.cues) cue();
  if (progress.completed && plays_ == play) onComplete_();
}

// Nobody has seen the pose of a hidden skeleton, so there is nothing to fade from.
void Skeleton::BeginFade() {
  // These offsets leave out the rig's constant loop and the outfit's build, which Pose adds after
  // the fade, so neither is counted twice. Of the turns, 350 becomes -10 below, while 200 stays.
  fadeFrom_ = IsLive() ? offsets_ : std::vector<Offset>();
  fadeStart_ = Time::Now();
  // After a somersault the way back is the short one.
  for (Offset& offset : fadeFrom_)
    offset.turn = std::abs(offset.turn) > 270 ? std::remainder(offset.turn, 360.0f) : offset.turn;
}

void Skeleton::Pose() {
  const std::vector<Rig::Bone>& bones = rig_->bones;
  offsets_.assign(bones.size(), {});
  if (const Clip* clip = playback_.CurrentClip()) {
    // Only the loop that it was loaded with starts in mid-motion.
    const bool isShifted = plays_ == 0 && clip->cues.empty() && playback_.Clips() == 1;
    // A shift would put the motion out of time with its cues or run over the border between two
    // clips, hence the conditions above.
    clip->Sample(isShifted ? (playback_.TimeInClip() + phase_) % clip->Duration() : playback_.TimeInClip(),
                 offsets_);
  }
  // Halfway, after 0.075 seconds, old and new offsets count half each. Once the time is up,
  // `fadeFrom_` is simply ignored.
  if (const Ticks faded = Time::Now() - fadeStart_; !fadeFrom_.empty() && faded < kCrossFade) {
    const float share = Eased(Ease::InOutSine, ToSeconds(faded) / ToSeconds(kCrossFade));
    for (size_t i = 0; i < bones.size(); ++i) offsets_[i] = Lerp(fadeFrom_[i], offsets_[i], share);
  }

  PoseGlance();

  std::vector<Offset>& total = total_;
  total.assign(offsets_.begin(), offsets_.end());
  if (rig_->always) rig_->always->Sample((Time::Now() + phase_) % rig_->always->Duration(), total);
  for (const auto& [bone, build] : outfit_.Build()) total[bone] += build;

  const Vec2 facing(facesLeft_ ? -1 : 1, 1);
  pose_.resize(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const Rig::Bone& bone = bones[i];
    // Parents come earlier in the list, so theirs is already this frame's pose. The root starts
    // from the facing, which mirrors the whole figure.
    const BonePose parent = i == 0 ? BonePose{Affine::From(Vec2(0), 0, facing)} : pose_[bone.parent];
    // The mirror applies before the bone's own turn, so the same turn swings a mirrored limb the
    // other way.
    Affine joint = parent.transform * Affine::From(bone.position, 0, {bone.isMirrored ? -1 : 1, 1});
    // Keeps the joint's place and scale but drops the rotation gathered from its parents. The
    // bone's own angle and turn still apply below.
    if (bone.staysUpright) joint = Affine::From(joint.origin, 0, joint.Scale() * facing);
    pose_[i] = {joint * Affine::From(total[i].move, bone.angle + total[i].turn, total[i].scale),
                parent.alpha * total[i].alpha};
  }
}

void Skeleton::PoseGlance() {
  const Clip* clip = glance_.empty() ? nullptr : glancePlayback_.CurrentClip();
  if (!clip) return;
  std::vector<Offset> glance(offsets_.size());
  clip->Sample(glancePlayback_.TimeInClip(), glance);
  const float seconds = ToSeconds(glancePlayback_.TimeInClip());
  // The distance to the nearer end of the clip fades the glance both in and out. In a clip of one
  // second the share is a half at 0.075 seconds, full from 0.15 to 0.85, and back to 0 at the end.
  const float nearEnd = std::min(seconds, ToSeconds(clip->Duration()) - seconds);
  const float share = Eased(Ease::InOutSine, std::clamp(nearEnd / ToSeconds(kCrossFade), 0.0f, 1.0f));
  // Bones without a track in the glance keep the pose of the animation beneath.
  for (const Clip::Track& track : clip->tracks) {
    offsets_[track.part] = Lerp(offsets_[track.part], glance[track.part], share);
  }
}

void Skeleton::ChoosePieces() {
  // Starts from the outfit's own choice by slot; the face, the clip's shows and the glance's shows
  // then overwrite it in that order. The pointers lead into the outfit, the rig and the clips,
  // which stay unchanged meanwhile.
  std::vector<const std::string*> names(rig_->slots.size());
  for (size_t slot = 0; slot < names.size(); ++slot) names[slot] = &outfit_.AttachmentName(slot);
  const auto show = [&names](const Rig::Face& shows) {
    for (const auto& [slot, name] : shows) names[slot] = &name;
  };
  const Clip* clip = playback_.CurrentClip();
  const Clip* glance = glance_.empty() ? nullptr : glancePlayback_.CurrentClip();
  // A glance's own face wins, then one that was set, then the clip's: with "sad" set and "smile"
  // in the clip, "sad" shows.
  const std::string& face = glance && !glance->face.empty() ? glance->face
                            : face_.empty() && clip         ? clip->face
                                                            : face_;
  if (!face.empty()) show(rig_->FaceNamed(face));
  if (clip) show(clip->shows);
  if (glance) show(glance->shows);

  pieces_.clear();
  for (const size_t slot : rig_->drawOrder) {
    if (const Attachment* attachment = outfit_.Find(slot, *names[slot]))
      pieces_.push_back({slot, attachment->picture, attachment->placement});
  }
}

void Skeleton::Preload(Painter& painter) {
  const Affine toWorld = GetObject().WorldTransform();
  for (const auto& [slot, picture, placement] : pieces_)
    painter.Preload(picture, toWorld * BoneTransform(rig_->slots[slot].bone) * placement);
}

void Skeleton::Draw(Painter& painter) {
  const Affine toWorld = GetObject().WorldTransform();
  for (const auto& [slot, picture, placement] : pieces_) {
    const BonePose& bone = pose_[rig_->slots[slot].bone];
    // The alphas multiply: a bone at 0.5 in a slot at 0.5 shows a quarter of the color's alpha.
    // The slot's is read afresh here, so changing it needs no ChoosePieces.
    painter.Draw(picture, toWorld * bone.transform * placement,
                 color_.WithAlpha(color_.a * bone.alpha * outfit_.Alpha(slot)));
  }
}

}  // namespace Engine
