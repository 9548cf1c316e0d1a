#include "engine/animation/clip.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {

// Reads keyframed clips from content, samples them into offsets by part, and moves a playback
// through them. Read turns times into shares of the clip's length, which Sample looks up and eases
// between two keys. Playback::Advance keeps the time within the current clip and hands due cues
// back to its owner instead of calling them.
static EnumNames<Ease> NamesOf(Ease) {
  return {
      {"linear", Ease::Linear}, {"out", Ease::OutQuad}, {"smooth", Ease::InOutSine}, {"back", Ease::OutBack}};
}

static EnumNames<Clip::Channel> NamesOf(Clip::Channel) {
  using enum Clip::Channel;
  return {{"x", X},       {"y", Y},       {"turn", Turn},  {"scale", Scale},
          {"sx", ScaleX}, {"sy", ScaleY}, {"alpha", Alpha}};
}

namespace {

float ValueAt(const std::vector<Clip::Key>& keys, float at, Ease ease) {
  // The first key later than `at`, so the keys on either side differ in time and the division
  // below is not by zero. Two keys at one time make a jump. From 0 at 0 to 10 at 0.5, linear, 0.25
  // gives 5.
  const auto next = std::ranges::upper_bound(keys, at, {}, &Clip::Key::at);
  if (next == keys.begin()) return next->value;
  const Clip::Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Eased(ease, (at - last.at) / (next->at - last.at)));
}

// One number is held, a list is spread evenly, and a map goes from seconds to values.
std::vector<Clip::Key> ReadKeys(const Value& written, float seconds) {
  std::vector<Clip::Key> keys;
  if (written.IsMap()) {
    for (const Value& key : written.items)
      keys.push_back({key.Scalar(key.key).Number() / seconds, key.Number()});
  } else {
    const auto values = written.List();
    // Three values lie at 0, 0.5 and 1. A single one still counts one gap, which avoids a division
    // by zero, and lies at 0.
    const float gaps = static_cast<float>(std::max<size_t>(values.size(), 2) - 1);
    for (const Value& value : values)
      keys.push_back({static_cast<float>(keys.size()) / gaps, value.Number()});
  }
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Clip::Key::at))
    written.Fail("expected keys in order of time");
  return keys;
}

}  // namespace

Offset& Offset::operator+=(const Offset& more) {
  move += more.move;
  turn += more.turn;
  scale *= more.scale;
  alpha *= more.alpha;
  return *this;
}

Offset Lerp(const Offset& from, const Offset& to, float t) {
  return {Lerp(from.move, to.move, t), Lerp(from.turn, to.turn, t), Lerp(from.scale, to.scale, t),
          Lerp(from.alpha, to.alpha, t)};
}

void Clip::Sample(Ticks time, std::vector<Offset>& offsets) const {
  // With a length of 2 s and two repeats, 3 s is halfway through the second pass. At 4 s the
  // remainder would be 0 and show the first pose, hence the 1.
  const float at = time >= Duration() ? 1 : ToSeconds(time % length) / ToSeconds(length);
  for (const Track& track : tracks) {
    const float value = ValueAt(track.keys, at, ease);
    Offset offset;
    switch (track.channel) {
      // clang-format off
      case Channel::X:      offset.move.x = value; break;
      case Channel::Y:      offset.move.y = value; break;
      case Channel::Turn:   offset.turn = value; break;
      case Channel::Scale:  offset.scale = Vec2(value); break;
      case Channel::ScaleX: offset.scale.x = value; break;
      case Channel::ScaleY: offset.scale.y = value; break;
      case Channel::Alpha:  offset.alpha = value; break;
        // clang-format on
    }
    offsets[track.part] += offset;
  }
}

void Clip::Read(const Value& map, const std::function<size_t(const Value&)>& findPart, Reader& reader) {
  if (const Value* value = map.Find("length")) length = ToTicks(std::min(value->Number(), 1e4f));
  if (const Value* value = map.Find("repeat")) repeats = std::min(ReadAs<int>(*value, reader), 10'000);
  // Sample divides by the length and the keys below are scaled by it, so it has to be settled
  // first.
  if (length <= 0 || repeats <= 0) map.Fail("a clip must last some time");
  if (const Value* value = map.Find("ease")) Engine::Read(*value, ease, reader);

  if (const Value* move = map.Find("move")) {
    for (const Value& part : move->Entries()) {
      for (const Value& keys : part.Entries()) {
        Track track{findPart(part), ReadAs<Channel>(keys.Scalar(keys.key), reader),
                    ReadKeys(keys, ToSeconds(length))};
        // A channel written again replaces the track that the clip has already; two tracks would
        // add up in Sample.
        std::erase_if(
            tracks, [&](const Track& old) { return old.part == track.part && old.channel == track.channel; });
        tracks.push_back(std::move(track));
      }
    }
  }

  // Added before the timed cues, so that the stable sort keeps `do` ahead of those at 0.
  if (const Value* calls = map.Find("do")) cues.push_back({0, ReadAs<EventList>(*calls, reader)});
  if (const Value* timed = map.Find("cues")) {
    for (const Value& calls : timed->Entries()) {
      const float seconds = calls.Scalar(calls.key).Number();
      if (seconds < 0 || seconds > ToSeconds(Duration()))
        calls.Fail(fmt::format("{} s is outside the clip", seconds));
      cues.push_back({std::min(ToTicks(seconds), Duration()), ReadAs<EventList>(calls, reader)});
    }
  }
  std::ranges::stable_sort(cues, {}, &Cue::at);
}

Playback::Playback(std::shared_ptr<const Animation> animation, bool loop)
    : animation_(std::move(animation)), clock_(Time::Now()), loop_(loop) {}

Playback::Progress Playback::Advance() {
  Progress progress;
  if (!animation_ || isOver_) return progress;
  time_ += Time::Now() - std::exchange(clock_, Time::Now());
  while (true) {
    const Clip& clip = *CurrentClip();
    // Runs before the end is tested, so that a cue at the very end is raised too. Looping does not
    // set nextCue_ back.
    for (; nextCue_ < clip.cues.size() && clip.cues[nextCue_].at <= time_; ++nextCue_) {
      progress.cues.push_back(clip.cues[nextCue_].calls);
    }
    if (time_ < clip.Duration()) return progress;
    if (clip_ + 1 == animation_->size()) {
      progress.completed = true;
      isOver_ = !loop_;
      if (loop_) time_ %= clip.Duration();
      return progress;
    }
    // What is left carries over: 1.5 s spent on a clip of 1 s starts the next one 0.5 s in, and a
    // long step may pass several clips.
    time_ -= clip.Duration();
    ++clip_;
    nextCue_ = 0;
    progress.changedClip = true;
  }
}

}  // namespace Engine
