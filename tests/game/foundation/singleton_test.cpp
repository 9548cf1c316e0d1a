#include "game/foundation/singleton.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_stack.h"
#include "engine/scene/type_table.h"
#include "support/stage.h"

namespace Game::Sample {

struct Service : Corvel::Utils::ManualSingletonMono<Service> {
  void OnFirstFrame() override { Log::Info("started"); }
};
struct Manager : Singleton<Manager> {
  void OnFirstFrame() override { Log::Info("started"); }
};
struct OnDemand : Corvel::Utils::AutoSingletonMono<OnDemand> {};

using testing::ElementsAre;

struct SingleInstances : testing::Test {
  void Unload(Scene& scene) {
    SceneStack::Current().Unload(scene);
    stage.Step();
  }

  ::Testing::Stage stage{{.addTypes = [](TypeTable& types) {
    types.Add<Service>("Service");
    types.Add<Manager>("Manager");
  }}};
};

TEST_F(SingleInstances, ASecondServiceWarnsAndLeavesItsObjectWithoutStarting) {
  stage.Load("[{name: First, Service: {}}, {name: Second, Service: {}}]");
  stage.Step();
  EXPECT_EQ(Service::Instance()->GetObject().name, "First");
  EXPECT_FALSE(stage["Second"].Find<Service>());
  EXPECT_THAT(stage.log.warnings, ElementsAre("Already has intsance of _Game.Sample.Service"));
  EXPECT_THAT(stage.log.infos, ElementsAre("started"));
}

TEST_F(SingleInstances, AMissingServiceIsAnErrorUntilTheGameQuits) {
  Unload(stage.Load("{name: First, Service: {}}"));
  EXPECT_FALSE(Service::IsInstanceValid());
  EXPECT_THROW(*Service::Instance(), AbsentReference);
  EXPECT_THAT(stage.TakeErrors(), ElementsAre("Cannot find Object with type _Game.Sample.Service"));

  stage.Load("{name: Later, Service: {}}");
  EXPECT_TRUE(Service::Instance());
  EXPECT_TRUE(OnDemand::Instance());
  World::Current().End();
  EXPECT_FALSE(Service::Instance());
  EXPECT_FALSE(OnDemand::Instance());
}

TEST_F(SingleInstances, AManagerOutlivesItsSceneAndACopyTakesItsWholeObjectAway) {
  EXPECT_FALSE(Manager::Instance());
  Unload(stage.Load("{name: First, Manager: {}}"));
  stage.Load("{name: Copy, Manager: {}}");
  const Ref<Object> copy = stage["Copy"];
  stage.Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(Manager::Instance()->GetObject().name, "First");
  EXPECT_THAT(stage.log.infos, ElementsAre("started"));
}

TEST_F(SingleInstances, OneMadeOnDemandEndsWithItsScene) {
  Scene& scene = stage.Load("[]");
  const Ref<OnDemand> made = OnDemand::Instance();
  EXPECT_EQ(made, OnDemand::Instance());
  EXPECT_EQ(made->GetObject().name, "_Game.Sample.OnDemand (Singleton)");
  Unload(scene);
  EXPECT_FALSE(OnDemand::IsInstanceValid());
}

TEST_F(SingleInstances, GlobalDataKeepsANameTakenAfterItsObjectIsGone) {
  Unload(stage.Load("[{name: Kept, tag: first, GlobalData: {}}, {name: Kept, GlobalData: {}}]"));
  ASSERT_EQ(World::Current().LastingScene().Root().Children().size(), 1u);
  EXPECT_EQ(stage["Kept"].tag, "first");

  stage["Kept"].Destroy();
  stage.Step();
  stage.Load("{name: Kept, GlobalData: {}}");
  stage.Step();
  EXPECT_TRUE(World::Current().LastingScene().Root().Children().empty());
}

}  // namespace Game::Sample
