// A small state machine whose states move, turn, scale and fade objects, and call operations at set times.
// Keys are offsets from where an object rests; whatever else places the object gives it a new rest.
#pragma once

#include <map>

#include "engine/animation/clip.h"

namespace Engine {

class TypeTable;

class Animator : public Component {
 public:
  static void Describe(Schema<Animator>& schema);
  // `motion: bob` on an object gives it the animator of that name in content/rigs/motions.yaml.
  static void AddShorthand(TypeTable& types);

  // From its beginning, also when it is the current state. Throws for an unknown state.
  void Play(std::string_view state);
  // A set trigger leads to its state in the next animation step. Both throw for an unknown trigger.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);

  bool HasState(std::string_view state) const { return states_.contains(state); }
  bool HasTrigger(std::string_view trigger) const { return triggers_.contains(trigger); }
  // Empty while none plays. Hiding the object ends the state; showing it plays `start` unless one was asked
  // for.
  const std::string& CurrentState() const { return current_; }

  void OnValidate(Validation& validation) const override;

 private:
  struct State {
    std::shared_ptr<const Animation> animation;
    bool loop = false;
    std::string next;
  };
  struct Trigger {
    std::string state;
    bool isSet = false;
  };
  // One value of a part: where it rests, and what the animator last made of that.
  template <class T>
  struct Driven {
    T rest{}, written{};
  };
  struct Part {
    Ref<Object> object;
    Driven<Vec2> position, scale;
    Driven<float> angle;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnAnimate() override;

  void ReadState(const Value& written, Reader& reader);
  const State& RequireState(std::string_view state) const;
  Trigger& RequireTrigger(std::string_view trigger);
  void Advance();
  void Pose();

  std::map<std::string, State, std::less<>> states_;
  std::map<std::string, Trigger, std::less<>> triggers_;
  std::string start_;
  std::vector<Part> parts_;
  std::vector<Offset> offsets_;
  std::string current_;
  Playback playback_;
};

}  // namespace Engine
