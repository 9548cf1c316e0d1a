// What lets a scene tell a little of its story by itself.
#pragma once

#include <vector>

#include "game/gameplay/goal.h"

namespace Game::Scripts::GameCore {

// An event list with a name, so that a sequence is written once: `{name: Shrug, cue: [...]}`, `Shrug.Run()`.
class Cue : public Component {
 public:
  static void Describe(Schema<Cue>& schema);
  void Run() { events(); }

 private:
  void OnFirstFrame() override {
    if (atStart) Run();
  }

  EventList events;
  // Also runs by itself, once its object is first shown.
  bool atStart = false;
};

// Event lists that take turns, for something that is done again and again. After the last, nothing happens.
class Series : public Component {
 public:
  static void Describe(Schema<Series>& schema);
  void Next() {
    if (turn < turns.size()) turns[turn++]();
  }
  void Skip() { ++turn; }

 private:
  std::vector<EventList> turns;
  size_t turn = 0;
};

// Waits for several things that may happen in any order: each calls Count, and the last fires `onReached`.
class Counter : public Component {
 public:
  static void Describe(Schema<Counter>& schema);
  void Count() {
    if (++count == goal) onReached();
  }

  void OnValidate(Validation& validation) const override;

 private:
  int goal = 0;
  int count = 0;
  EventList onReached;
};

}  // namespace Game::Scripts::GameCore
