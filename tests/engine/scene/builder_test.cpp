/*
 * Loads YAML scenes with Probe components and checks what the builder makes of them: the faults it
 * reports, the event lists it binds and the templates it copies. A load with faults throws one
 * ContentError that carries them together, and FaultsOf turns that into a list, empty when the
 * load succeeds. Templates are put into the stage's content as files before the scene that uses
 * them is loaded.
 */
#include <gmock/gmock.h>

#include "support/probe.h"
#include "support/stage.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Probe;
using Testing::Trace;

struct Building : testing::Test {
  std::vector<std::string> FaultsOf(const std::string& yaml) {
    try {
      stage.Load(yaml);
    } catch (const ContentError& error) {
      return error.faults;
    }
    return {};
  }

  Testing::Stage stage{Probe::Settings()};
};

TEST_F(Building, EachFaultGivesItsLineAndTheNameAtFault) {
  stage.content.files["common/loop.yaml"] = "use: loop";
  const std::pair<const char*, const char*> cases[] = {
      {"{Prbe: {}}", ":2: unknown component 'Prbe'"},
      {"{Probe: {moment: true}}", ":2: unknown field 'moment'"},
      {"{colour: red}", ":2: unknown key 'colour'"},
      {"{Probe: {other: Nobody}}", ":2: unknown object 'Nobody'"},
      {"{Probe: {other: Plain}}", ":2: 'Plain' lacks the component"},
      {"{Probe: {events: [Plain.Explode()]}}", ":2: unknown operation 'Explode'"},
      {"{Probe: {events: [Plain.SetActive(maybe)]}}", ":2: 'maybe' is not true or false"},
      {"{Probe: {events: [Plain.Hide]}}", ":2: 'Plain.Hide' is not a call"},
      {"{Probe: {spawns: common/nothing}}", ":2: unknown file 'common/nothing'"},
      {"{name: Plain}\n- {Probe: {events: [Plain.Hide()]}}", ":3: 'Plain' may be"},
      {"{at: [1, x]}", ":2: 'x' is not a number"},
      {"{at: 1, at: 2}", ":2: 'at' is given twice"},
      {"{use: common/loop}", "loop.yaml:1: 'loop' uses itself"},
      {"&a [*a]", ":2: an alias stands inside"},
      {"{at: [1, 2}", ":2: "},
  };
  for (const auto& [yaml, fault] : cases) {
    EXPECT_THAT(FaultsOf(std::string("- {name: Plain}\n- ") + yaml), ElementsAre(HasSubstr(fault))) << yaml;
  }
  EXPECT_TRUE(World::Current().Scenes().empty());
  // One load reports the unknown component and both unknown objects, so building goes on past the
  // first fault.
  EXPECT_EQ(FaultsOf("[{Prbe: {}}, {Probe: {other: X, events: [Y.Hide()]}}]").size(), 3u);
}

TEST_F(Building, EventListsPassArgumentsAndWaitEvenOnAHiddenObject) {
  stage.Load(R"yaml(
    - {name: Mark, at: [4, 2]}
    - name: A
      Probe:
        events:
          - A.Note(Well, well)
          - A.Probe.Add(2, 3)
          - self.PlaceAt(Mark)
          - A.SetActive(false)
          - wait(1)
          - A.Ping())yaml");
  // The list hides its own object before the wait, and the ping must still come once a full second
  // has passed. The comma in the note belongs to its text, while the one in Add parts two numbers.
  stage.Get<Probe>("A").events();
  stage.Run(0.9);
  EXPECT_THAT(Trace::Take(), ElementsAre("Well, well", "5"));
  EXPECT_EQ(stage["A"].Position(), Vec2(4, 2));
  stage.Run(0.1);
  EXPECT_THAT(Trace::Take(), ElementsAre("ping"));
}

TEST_F(Building, EachCopyOfATemplateKeepsToItsOwnObjectsAndTakesOverrides) {
  stage.content.files["common/box.yaml"] =
      "{with: {where: [1, 1]}, order: 3, Probe: {other: Lid}, children: [{name: Lid, at: $where, Probe: }]}";
  stage.Load(R"(
    - &box {name: A, use: common/box}
    - {<<: *box, name: B, with: {where: [2, 2]}, order: 4, Probe: {others: all}, children: [{name: Extra}]}
    - {name: C, Probe: {other: B/Lid}})");
  // Both copies name Lid, and each finds its own. A takes the template's default place (1, 1), B
  // the one it passes.
  EXPECT_EQ(stage.Get<Probe>("A").other->GetObject().Position(), Vec2(1, 1));
  EXPECT_EQ(stage.Get<Probe>("B").other->GetObject().Position(), Vec2(2, 2));
  EXPECT_EQ(stage.Get<Probe>("C").other, stage.Get<Probe>("B").other);
  // The probes of A, B, C and the two lids make five; Extra has none. Giving others did not remove
  // the template's other, and Extra joins Lid instead of replacing it.
  EXPECT_EQ(stage.Get<Probe>("B").others.size(), 5u);
  EXPECT_EQ(stage["B"].order, 4);
  EXPECT_EQ(stage["B"].Children().size(), 2u);
}

}  // namespace
}  // namespace Engine
