// What the components that stand for one step of a level have in common.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/event_list.h"
#include "game/foundation/prelude.h"

namespace Game::Scripts::GameCore {

// Components or objects of a level, as its content lists them.
template <class T>
using List = std::vector<Ref<T>>;

class Goal {
 public:
  static void Describe(Schema<Goal>& schema);

  const std::string& Hint() const { return hint; }
  bool IsPending() const { return !IsComplete; }

  // English texts: what is said on success, and the hint while the goal is pending.
  std::string noti;
  std::string hint;
  // Never cleared.
  bool IsComplete = false;
  // Copied from the level in its first-frame step.
  Callback<const std::string&> OnNotiShow;

 protected:
  ~Goal() = default;
};

// A goal that the level's end, or its story, switches off.
class SwitchedGoal : public Goal {
 public:
  static void Describe(Schema<SwitchedGoal>& schema);

  bool IsActive() const { return isActive; }
  void DeActive() { isActive = false; }

 protected:
  ~SwitchedGoal() = default;

  bool isActive = true;
};

// The objects that a success shows and then hides, `timeDelay` seconds later; with no delay, in the next
// frame.
class DelayedToggles {
 public:
  static void Describe(Schema<DelayedToggles>& schema);

 protected:
  // They follow even if the success hides `owner`.
  void ActiveObjWithDelay(Component& owner) const;

 private:
  List<Object> objToActiveWithDelay;
  List<Object> objToDeActiveWithDelay;
  float timeDelay = 0;
};

}  // namespace Game::Scripts::GameCore

namespace GameCore = Game::Scripts::GameCore;
