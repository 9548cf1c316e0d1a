// Makes the steps of a walkthrough with the pointer.
#pragma once

#include "tools/walk/aim.h"
#include "tools/walk/attempt.h"

namespace Tools {

class Player {
 public:
  // How long a player waits for something to come within reach, or for the level to end, in seconds.
  static constexpr double kPatience = 30;

  explicit Player(Attempt& attempt) : attempt_(attempt) {}

  // Why the step cannot be made just now; empty when it can.
  std::string Obstacle(const Step& step) const;
  // Throws with the obstacle if it stays. False when the level ends meanwhile.
  bool Await(const Step& step);
  // Nothing may be in its way.
  void Make(const Step& step);
  // Drags the background, if what the step names lies on one, until that is as near the middle as it gets.
  void BringIntoView(const Step& step);

  struct Hint {
    bool WasShown() const { return !text.empty() || isInScene; }

    std::string text;
    bool isInScene = false;
  };
  // Taps the hint button, calls `whileOpen`, and taps whatever closes the hint.
  Hint AskForHint(const std::function<void(const Hint&)>& whileOpen);

 private:
  // At the first object of that name that is within reach.
  Aim AimAt(const std::string& name, Aim (*aim)(Engine::Object&)) const;
  void TapWhenReachable(const std::vector<Engine::Object*>& objects);
  void Carry(const Step& step);
  void Pan(Engine::Vec2 offset);

  Attempt& attempt_;
  // What hints have brought into the scene. A marker may outlast its step.
  std::vector<Engine::Ref<Engine::Component>> markers_;
};

}  // namespace Tools
