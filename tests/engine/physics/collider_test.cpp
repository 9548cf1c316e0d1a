/*
 * Loads small scenes written as YAML into a Stage and checks which colliders a point hits and
 * which overlaps are reported. The point tests call CollidersAt directly, without running the
 * stage. The overlap tests let time pass with Stage::Run, during which Sensor writes its start and
 * end lines to the shared Trace. Trace::Take hands over the lines gathered since it was last
 * called, so a later expectation lists just what changed in between.
 */
#include "engine/physics/collider.h"

#include <gmock/gmock.h>

#include "engine/physics/overlaps.h"
#include "support/probe.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

// Gives a fitted collider something to measure: 4 units wide and 1 high, standing on the origin of
// its object.
class Poster : public Component {
  std::optional<Box> Extent() const override { return Box{{-2, 0}, {2, 1}}; }
};

class Sensor : public Component, public OverlapHandler {
 public:
  int steps = 0;

 private:
  void OnOverlapStart(Collider& other) override { Trace::Add("start " + other.GetObject().name); }
  void OnOverlapStep(Collider&) override { ++steps; }
  void OnOverlapEnd(Collider& other) override { Trace::Add("end " + other.GetObject().name); }
};

RuntimeSettings Settings() {
  return {.addTypes = [](TypeTable& types) {
    types.Add<Poster>("Poster");
    types.Add<Sensor>("Sensor");
  }};
}

TEST(Collider, ShapesFollowTheirObject) {
  // The outside points are picked so that a simpler shape would fail. The circle of radius 1 at
  // scale 2 reaches 2 units, so (1.5, 1.5), at distance 2.12, is out although a box around the
  // circle would hold it; the polygon is an L with (1.5, 1.5) in its notch. A fitted shape also
  // has a least size: at scale 0.1 the poster spans x from -0.2 to 0.2, yet 0.6 must hit and 0.7
  // must miss.
  const struct {
    std::string object;
    Vec2 inside, outside;
  } cases[] = {
      {"collider: [4, 1], turn: 45", {1.2, 1.2}, {1.5, 0}},
      {"collider: {size: 1, offset: [2, 0]}, flip: true", {-2, 0}, {2, 0}},
      {"collider: {circle: 1}, scale: 2", {0, 1.9}, {1.5, 1.5}},
      {"collider: {polygon: [[0, 0], [0, 3], [1, 3], [1, 1], [3, 1], [3, 0]]}", {2.5, 0.5}, {1.5, 1.5}},
      {"collider: fit, Poster: ", {1.9, 1.1}, {0, -0.2}},
      {"collider: fit, scale: 0.1, Poster: ", {0.6, 0}, {0.7, 0}},
      {"collider: {trigger: true}, children: [{at: [5, 0], Poster: }, {active: false, Poster: }]",
       {6, 0},
       {2, 0}},
  };
  for (const auto& [object, inside, outside] : cases) {
    Stage stage(Settings());
    stage.Load("- {" + object + "}");
    EXPECT_EQ(CollidersAt(inside).size(), 1u) << object;
    EXPECT_EQ(CollidersAt(outside).size(), 0u) << object;
  }
}

TEST(Collider, ShapelessOnesAreRefused) {
  Stage stage;
  EXPECT_THROW(stage.Load("- {collider: fit}"), ContentError);
  EXPECT_THROW(stage.Load("- {collider: {polygon: [[0, 0], [1, 1], [2, 2]]}}"), ContentError);
}

// B has order -1 but stays with its parent A, whose order 5 puts both in front of D and C. At
// equal order the later object is in front, hence D before C.
TEST(Collider, APointQueryGoesFrontToBack) {
  Stage stage;
  stage.Load(R"(
- {name: A, order: 5, collider: 1, children: [{name: B, order: -1, collider: 1}]}
- {name: C, collider: 1}
- {name: D, collider: 1}
- {name: Off, collider: {size: 1, enabled: false}}
- {name: Hidden, active: false, collider: 1})");
  std::string names;
  for (const Collider* hit : CollidersAt({0, 0})) names += hit->GetObject().name;
  EXPECT_EQ(names, "ABDC");
}

// The objects that may be hit are kept between queries; what changes in between must still count.
TEST(Collider, APointQuerySeesWhatChangedSinceTheLast) {
  Stage stage;
  stage.Load(R"(
- {name: A, collider: 1, children: [{name: B, collider: 1}]}
- {name: C, collider: 1}
- {name: D, collider: {size: 1, enabled: false}}
- {name: E})");
  const auto namesAt = [] {
    std::string names;
    for (const Collider* hit : CollidersAt({0, 0})) names += hit->GetObject().name;
    return names;
  };
  EXPECT_EQ(namesAt(), "CBA");
  stage["A"].order = 2;  // an order is read at each query
  EXPECT_EQ(namesAt(), "BAC");
  stage["B"].SetActive(false);
  stage["D"].Get<Collider>().SetEnabled(true);
  EXPECT_EQ(namesAt(), "ADC");
  stage.Load("- {name: F, collider: 1}");
  stage["E"].Add<BoxCollider>();
  EXPECT_EQ(namesAt(), "AFEDC");
}

// The ball first reaches in to x = 0.9 and so overlaps the sensor, which ends at x = 1. At (1.9,
// 1.9) the nearest corner, (1, 1), is 1.27 away, more than the radius. Solid covers the sensor
// exactly but leaves no line, as neither of the two is a trigger.
TEST(Overlaps, ComeFiftyTimesASecondAtAnyFrameRate) {
  for (const int frameRate : {20, 144}) {
    Stage stage(Settings());
    stage.frameRate = frameRate;
    stage.Load(R"(
- {name: Sensor, collider: [2, 2], Sensor: }
- {name: Solid, collider: [2, 2]}
- {name: Ball, at: [1.9, 0], collider: {circle: 1, trigger: true}})");
    stage.Run(1);
    stage["Ball"].localPosition = {1.9, 1.9};
    stage.Run(1);
    EXPECT_EQ(stage.Get<Sensor>("Sensor").steps, 50);
    EXPECT_THAT(Trace::Take(), ElementsAre("start Ball", "end Ball"));
  }
}

// Colliders are found again once objects are shown, hidden, given colliders or moved between steps.
TEST(Overlaps, FollowWhatIsShown) {
  Stage stage(Settings());
  stage.Load(R"(
- {name: Sensor, collider: {size: [2, 2], trigger: true}, Sensor: }
- {name: Box, active: false, collider: [2, 2]}
- {name: Jar, collider: [1, 1]}
- {name: Plain, at: [0.5, 0]}
- {name: Shelf, active: false})");
  stage.Run(0.1);
  EXPECT_THAT(Trace::Take(), ElementsAre("start Jar"));

  stage["Box"].SetActive(true);
  stage["Plain"].Add<CircleCollider>();
  stage.Run(0.1);
  EXPECT_THAT(Trace::Take(), ElementsAre("start Box", "start Plain"));

  stage.Get<BoxCollider>("Box").SetEnabled(false);
  // Jar's own collider stays enabled; it is the hidden parent that ends the overlap, and showing
  // Shelf later brings it back.
  stage["Jar"].SetParent(&stage["Shelf"]);
  stage.Run(0.1);
  EXPECT_THAT(Trace::Take(), ElementsAre("end Box", "end Jar"));

  stage["Shelf"].SetActive(true);
  stage.Run(0.1);
  EXPECT_THAT(Trace::Take(), ElementsAre("start Jar"));
}

}  // namespace
}  // namespace Testing
