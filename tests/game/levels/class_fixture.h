// One level class on a scene that holds no more than the class insists on.
#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "game/gameplay/base_level.h"
#include "support/hand.h"
#include "support/services_stage.h"

namespace Testing {

// `pattern` once for each word, which stands in it as {0}.
inline std::string ForEachWord(const std::string& words, const std::string& pattern) {
  std::string text;
  std::istringstream stream(words);
  for (std::string word; stream >> word;) text += fmt::format(fmt::runtime(pattern), word);
  return text;
}

// Fields that all name the one object `Spare`, for what a test does not look at.
inline std::string Spare(const std::string& fields) { return ForEachWord(fields, "{0}: Spare, "); }
// Fields that each name an object called like the field, and such objects.
inline std::string Own(const std::string& fields) { return ForEachWord(fields, "{0}: {0}, "); }
inline std::string Objects(const std::string& names, const std::string& keys = "") {
  std::string text;
  std::istringstream stream(names);
  for (std::string name; stream >> name;) text += fmt::format("- {{name: {}, {}}}\n", name, keys);
  return text;
}
// The key of a figure whose animations last half a second.
inline std::string Figure(const std::string& animations, const std::string& slots = "") {
  return fmt::format("skeleton: {{animations: {{{}}}, slots: {{{}}}}}",
                     ForEachWord(animations, "{0}: {{length: 0.5}}, "),
                     ForEachWord(slots, "{0}: {{bone: root, picture: effects/star}}, "));
}

class ClassFixture : public testing::Test {
 protected:
  // `Item` and `Zone` are always there: an item at (0, -6) that the zone takes any number of times.
  template <class Level>
  Level& Load(const std::string& type, const std::string& fields, const std::string& objects) {
    stage.Load(fmt::format(R"(
- {{name: Level, EventSystem: , {}: {{{}}}}}
- {{name: Item, at: [0, -6], collider: 1, DragAndDrop: {{dropZoneName: zone}}}}
- {{name: Zone, at: [3, -6], collider: 1, DropArea: {{customTag: zone, infinity: true}}}}
- {{name: Spare, sprite: effects/star}}
{})",
                           type, fields, objects));
    Level& level = stage.Get<Level>("Level");
    level.OnNotiShow = level.OnShowHint = Unowned([this](const std::string& text) {
      if (!text.empty()) said.push_back(text);
    });
    stage.Step();
    return level;
  }

  bool CanDeliverItem() {
    stage["Item"].SetPosition({0, -6});
    hand.Drag("Item", "Zone");
    return stage["Item"].Position() == stage["Zone"].Position();
  }
  // Delivers the item and checks that the level is won `seconds` later, and not 0.15 s before.
  testing::AssertionResult WinsAfterDelivering(Game::Scripts::GameCore::BaseLevel& level, double seconds) {
    bool won = false;
    level.OnComplete += Unowned([&] { won = true; });
    if (!CanDeliverItem()) return testing::AssertionFailure() << "the item was not taken";
    stage.Run(seconds - 0.15);
    if (won) return testing::AssertionFailure() << "won too soon";
    stage.Run(0.15);
    if (!won) return testing::AssertionFailure() << "not won " << seconds << " s after the item";
    return testing::AssertionSuccess();
  }
  // Those of the named objects that are switched on.
  std::string Shown(const std::string& names) {
    std::string shown;
    std::istringstream stream(names);
    for (std::string name; stream >> name;) {
      if (stage[name].IsActive()) shown += (shown.empty() ? "" : " ") + name;
    }
    return shown;
  }

  ServicesStage stage;
  Hand hand{stage};
  std::vector<std::string> said;  // lines and hints
};

}  // namespace Testing
