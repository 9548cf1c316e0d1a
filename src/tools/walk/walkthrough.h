// Recorded play: the walk.yaml of a level's folder. docs/walkthroughs.md tells how it is written.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/codec.h"

namespace Tools {

enum class Outcome { Win, Lose };
Engine::EnumNames<Outcome> NamesOf(Outcome);

struct Step {
  enum class Kind { Tap, Drag, Swipe, Rub, Pan, Wait };

  // Throws a ContentError for what is no step.
  static Step Parse(const Engine::Value& written);

  // Pans and waits only lead up to the moves.
  bool IsMove() const { return kind != Kind::Pan && kind != Kind::Wait; }
  bool IsNeeded() const { return IsMove() && !isOptional; }

  std::string text;  // as written, without "(optional)"
  Kind kind = Kind::Wait;
  // What is pressed, and where it is taken or the view is moved to. A name, or a button's text in quotes.
  std::string subject, destination;
  Engine::Vec2 offset{0};  // in units of the world, where there is no destination
  float seconds = 0;
  bool isOptional = false;
};

struct Walkthrough {
  std::string name;
  Outcome outcome = Outcome::Win;
  bool hasHints = true;
  std::vector<Step> steps;
};

// `name` is a content file. Throws a ContentError with all its faults.
std::vector<Walkthrough> LoadWalkthroughs(const std::string& name);

}  // namespace Tools
