// Keyframed motion, shared by the animator (whose parts are objects) and the skeleton (whose parts are
// bones). docs/animation.md tells how it is written.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/time.h"
#include "engine/scene/event_list.h"

namespace Engine {

// How far a part is from its rest.
struct Offset {
  Vec2 move{0};
  float turn = 0;
  Vec2 scale{1};
  float alpha = 1;

  Offset& operator+=(const Offset& more);
};

Offset Lerp(const Offset& from, const Offset& to, float t);

struct Clip {
  enum class Channel { X, Y, Turn, Scale, ScaleX, ScaleY, Alpha };
  struct Key {
    float at;  // a share of the clip's length
    float value;
  };
  struct Track {
    size_t part;
    Channel channel;
    std::vector<Key> keys;
  };
  struct Cue {
    Ticks at;
    EventList calls;
  };

  Ticks length = kTicksPerSecond;  // of one pass through the keys
  int repeats = 1;
  Ease ease = Ease::InOutSine;
  std::vector<Track> tracks;
  std::vector<Cue> cues;  // in order of time
  // For skeletons: the face, and the attachment ("" for none) by slot, for as long as the clip plays.
  std::string face;
  std::vector<std::pair<size_t, std::string>> shows;

  Ticks Duration() const { return length * repeats; }
  // Adds to `offsets`, by part, the pose `time` into the clip. Past its end that is the last pose.
  void Sample(Ticks time, std::vector<Offset>& offsets) const;

  // Takes `length`, `repeat`, `ease`, `move`, `do` and `cues` from the map, over what the clip has already.
  // `findPart` gives the number of the part that an entry of `move` names by its key.
  void Read(const Value& map, const std::function<size_t(const Value&)>& findPart, Reader& reader);
};

// Clips played one after the other. Looped, it goes on with the last one alone.
using Animation = std::vector<Clip>;

// Where one animation has got to. Cues are raised in the first play-through only.
class Playback {
 public:
  Playback() = default;
  Playback(std::shared_ptr<const Animation> animation, bool loop);

  // Null before anything is played.
  const Clip* CurrentClip() const { return animation_ ? &(*animation_)[clip_] : nullptr; }
  Ticks TimeInClip() const { return time_; }
  size_t Clips() const { return animation_ ? animation_->size() : 0; }
  bool Loops() const { return loop_; }

  // What a step has brought about, for the owner to act on once its own state is settled.
  struct Progress {
    std::vector<EventList> cues;
    bool changedClip = false;
    bool completed = false;
  };
  // Moves on by the game time since it was made, advanced or resumed.
  Progress Advance();
  // Forgets the time that has gone by meanwhile.
  void Resume() { clock_ = Time::Now(); }

 private:
  std::shared_ptr<const Animation> animation_;
  size_t clip_ = 0;
  size_t nextCue_ = 0;
  Ticks time_ = 0;
  Ticks clock_ = 0;
  bool loop_ = false;
  bool isOver_ = false;
};

}  // namespace Engine
