// What a hint asks for must be possible when it is asked for: the goal that carries the hint's text, and for
// a zone the item that goes there, must be within reach and taking input.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace Tools {

struct Unfollowable {
  explicit operator bool() const { return !why.empty(); }

  std::string why;
  // A goal that is done stays done; anything else may yet change.
  bool isForGood = false;
};

// Why no goal of the level that carries this hint could be met just now; nothing when one can, or when the
// hint is none of its goals' (the level made it up). `late`, a step after the hint, a goal that is done was
// met.
Unfollowable WhyHintCannotBeFollowed(const std::string& hint, Engine::Object& level, bool late = false);

}  // namespace Tools
