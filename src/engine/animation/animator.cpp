#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/animation/opacity.h"
#include "engine/scene/type_table.h"

namespace Engine {

// Reads named states from content and poses the objects they name. The states share one list of
// parts, so a part's rest outlives a change of state. In a frame OnFrame gives scale and angle
// back to their rest, and OnAnimate plays the states of set triggers and calls Advance, which
// poses first, then raises cues, and last follows `next`.
void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("start", &Animator::start_);
  schema.Custom("states", [](Animator& self, const Value& states, Reader& reader) {
    for (const Value& state : states.Entries()) self.ReadState(state, reader);
  });
  schema.Custom("triggers", [](Animator& self, const Value& triggers, Reader&) {
    for (const Value& trigger : triggers.Entries()) self.triggers_[trigger.key].state = trigger.Text();
  });
  schema.Action("Play", &Animator::Play,
                [](Animator& self, const std::string& state) { self.RequireState(state); });
  schema.Action("SetTrigger", &Animator::SetTrigger,
                [](Animator& self, const std::string& trigger) { self.RequireTrigger(trigger); });
}

void Animator::AddShorthand(TypeTable& types) {
  types.AddShorthand("motion", [](const Value& name) {
    const std::shared_ptr<const Value> motions = LoadDocument("rigs/motions");
    const Value* state = motions->Find(name.Text());
    if (!state) name.Fail(fmt::format("unknown motion '{}'", name.text));
    // For `motion: bob` this builds an Animator with the state filed under `states: bob` and
    // `start: bob`, so that it plays by itself.
    Value fields = state->Under(name.text).Under("states");
    fields.Merge(name.Under("start"));
    return fields.Under("Animator");
  });
}

void Animator::ReadState(const Value& written, Reader& reader) {
  written.AllowOnly({"length", "repeat", "ease", "move", "do", "cues", "loop", "next"});
  const auto findPart = [&](const Value& entry) {
    const Ref<Object> object = reader.FindObject(entry.Scalar(entry.key));
    // Pose writes alpha to an Opacity that it finds and adds none, so one is made here.
    if (entry.Find("alpha")) Opacity::Of(*object);
    // An object met again, in this state or another, keeps its number, so its tracks add up on one
    // part with one rest.
    const size_t part = std::ranges::find(parts_, object, &Part::object) - parts_.begin();
    if (part == parts_.size()) parts_.push_back({object});
    return part;
  };
  Clip clip;
  clip.Read(written, findPart, reader);
  State& state = states_[written.key];
  state.animation = std::make_shared<const Animation>(1, std::move(clip));
  if (const Value* loop = written.Find("loop")) Read(*loop, state.loop, reader);
  if (const Value* next = written.Find("next")) Read(*next, state.next, reader);
}

void Animator::OnValidate(Validation&) const {
  if (!start_.empty()) RequireState(start_);
  for (const auto& [name, trigger] : triggers_) RequireState(trigger.state);
  for (const auto& [name, state] : states_) {
    if (!state.next.empty()) RequireState(state.next);
  }
}

const Animator::State& Animator::RequireState(std::string_view state) const {
  const auto found = states_.find(state);
  if (found == states_.end())
    throw std::invalid_argument(fmt::format("unknown state '{}' of {}", state, GetObject().name));
  return found->second;
}

Animator::Trigger& Animator::RequireTrigger(std::string_view trigger) {
  const auto found = triggers_.find(trigger);
  if (found == triggers_.end()) {
    throw std::invalid_argument(fmt::format("unknown trigger '{}' of {}", trigger, GetObject().name));
  }
  return found->second;
}

void Animator::Play(std::string_view state) {
  const State& found = RequireState(state);
  current_ = state;
  playback_ = Playback(found.animation, found.loop);
  // On a live object the first pose and the cues at time 0 come within this call; otherwise
  // OnEnable starts the state later.
  if (IsLive()) Advance();
}

void Animator::SetTrigger(std::string_view trigger) { RequireTrigger(trigger).isSet = true; }

void Animator::ResetTrigger(std::string_view trigger) { RequireTrigger(trigger).isSet = false; }

void Animator::OnEnable() {
  const std::string state = current_.empty() ? start_ : current_;
  if (!state.empty()) Play(state);
}

void Animator::OnDisable() {
  current_.clear();
  // Without a clip Pose uses neutral offsets, which puts the parts back at rest.
  playback_ = {};
  Pose();
}

// The tweens that run next swell and shake an object by steps. Taken from the pose, each step would make that
// pose the new rest, and the offsets would pile up.
void Animator::OnFrame() {
  for (Part& part : parts_) {
    Object* object = part.object.Get();
    if (!object) continue;
    // The value and `written` go back to the rest together, so Pose still knows the value as its
    // own. One that was changed elsewhere is left alone.
    if (object->localScale == part.scale.written) object->localScale = part.scale.written = part.scale.rest;
    if (object->localAngle == part.angle.written) object->localAngle = part.angle.written = part.angle.rest;
  }
}

void Animator::OnAnimate() {
  for (auto& [name, trigger] : triggers_) {
    // Cleared before playing, so that a cue of the new state can set this trigger again for the
    // next step. Several set triggers play in order of name.
    if (std::exchange(trigger.isSet, false)) Play(trigger.state);
  }
  if (!current_.empty()) Advance();
}

void Animator::Advance() {
  const std::string played = current_;
  const Playback::Progress progress = playback_.Advance();
  Pose();
  for (const EventList& cue : progress.cues) cue();
  // A cue may have played another state. That one stands, and the old one's `next` is dropped.
  if (!progress.completed || current_ != played) return;
  if (const std::string& next = RequireState(played).next; !next.empty()) Play(next);
}

void Animator::Pose() {
  offsets_.assign(parts_.size(), {});
  if (const Clip* clip = playback_.CurrentClip()) clip->Sample(playback_.TimeInClip(), offsets_);
  const auto drive = [](auto& value, auto& driven, auto withOffset) {
    // A value other than the one last written was set elsewhere and becomes the rest. With rest 10
    // and offset 3 the object is at 13; moved to 20, it rests at 20 and is put at 23.
    if (value != driven.written) driven.rest = value;
    value = driven.written = withOffset(driven.rest);
  };
  for (size_t i = 0; i < parts_.size(); ++i) {
    Object* object = parts_[i].object.Get();
    if (!object) continue;
    const Offset& offset = offsets_[i];
    drive(object->localPosition, parts_[i].position, [&](Vec2 rest) { return rest + offset.move; });
    drive(object->localAngle, parts_[i].angle, [&](float rest) { return rest + offset.turn; });
    drive(object->localScale, parts_[i].scale, [&](Vec2 rest) { return rest * offset.scale; });
    if (Opacity* opacity = object->Find<Opacity>()) opacity->animatedAlpha = offset.alpha;
  }
}

}  // namespace Engine
