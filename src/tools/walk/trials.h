// The three ways in which a walkthrough is played. Each throws, with the reason, when the level fails it.
#pragma once

#include <string>
#include <vector>

#include "tools/contact_sheet.h"
#include "tools/walk/attempt.h"

namespace Tools {

struct Trial {
  Attempt::Settings settings;
  const Walkthrough& walkthrough;
  // What happened, a line a step.
  std::vector<std::string> diary;
  // Only a trial that is given a sheet draws anything.
  std::optional<ContactSheet> sheet;

  // As it is written, without haste. Gives the seconds that it took.
  double PlayInOrder();
  double PlayInOrder(Attempt& attempt);
  // The same, with a hint before every step that is needed. It pictures the hints that are shown in the
  // scene.
  void PlayHinted();
  // Several times with its moves drawn at random; `usualSeconds` is what PlayInOrder gave.
  void PlayScrambled(double usualSeconds);
};

}  // namespace Tools
