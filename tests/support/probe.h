// A component that writes down what happens to it, for tests of the engine's rules.
#pragma once

#include "engine/core/run_local.h"
#include "engine/runtime.h"
#include "engine/scene/event_list.h"
#include "engine/scene/template.h"
#include "engine/scene/type_table.h"

namespace Testing {

// Reached through RunLocal, so the lines of different probes land in one list, in the order in
// which things happened.
struct Trace {
  std::vector<std::string> lines;

  static void Add(std::string line) { Engine::RunLocal<Trace>().lines.push_back(std::move(line)); }
  // Empties the list as it returns it, so a second call gives just what was added in between.
  static std::vector<std::string> Take() { return std::exchange(Engine::RunLocal<Trace>().lines, {}); }
};

class Probe : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Probe>& schema) {
    schema.Field("moments", &Probe::moments);
    schema.Field("other", &Probe::other);
    schema.Field("others", &Probe::others);
    schema.Field("spawns", &Probe::spawns);
    schema.Field("events", &Probe::events);
    // The three actions write whether or not `moments` is set; Add(2, 3) writes "5".
    schema.Action(
        "Note", +[](Probe&, const std::string& text) { Trace::Add(text); });
    schema.Action(
        "Add", +[](Probe&, int a, int b) { Trace::Add(std::to_string(a + b)); });
    schema.Action(
        "Ping", +[](Probe&) { Trace::Add("ping"); });
  }
  static Engine::RuntimeSettings Settings() {
    return {.addTypes = [](Engine::TypeTable& types) { types.Add<Probe>("Probe"); }};
  }

  bool moments = false;  // trace the engine's moments too
  Engine::Ref<Probe> other;
  std::vector<Engine::Ref<Probe>> others;
  Engine::Template spawns;
  Engine::EventList events;

 private:
  // Silent unless `moments` is set; an object named A then writes "A create" when it is created.
  void Mark(const char* moment) const {
    if (moments) Trace::Add(GetObject().name + " " + moment);
  }
  void OnCreate() override {
    // Marked before the spawn, so this object's "create" stands ahead of whatever the spawned
    // template writes.
    Mark("create");
    if (spawns) Engine::Pool::Spawn(spawns);
  }
  void OnEnable() override { Mark("enable"); }
  void OnFirstFrame() override { Mark("first"); }
  void OnDisable() override { Mark("disable"); }
  void OnDestroy() override { Mark("destroy"); }
};

}  // namespace Testing
