#include "engine/graphics/quality.h"

#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "engine/platform/platform.h"
#include "game/foundation/quality/quality_adaptive.h"
#include "game/foundation/quality/quality_manager.h"
#include "support/stage.h"

namespace Corvel::Utils {

struct Quality : testing::Test {
  using Flags = std::pair<bool, bool>;

  Flags CurrentFlags() const { return {manager.EnableBeautify, manager.EnableReflection}; }
  Ref<QualityAdaptive> StartAdapting() {
    auto& adaptive = Object::Create("Adaptive").Add<QualityAdaptive>();
    adaptive.StartRoutine(adaptive.AdaptQualityEnumerator());
    return adaptive;
  }
  void RunAt(int frameRate, double seconds) {
    stage.frameRate = frameRate;
    stage.Run(seconds);
  }

  Testing::Stage stage;
  QualityManager& manager = *QualityManager::Instance();
};

TEST_F(Quality, StepsStartFromTheEnginesLevelAndLeaveItAlone) {
  manager.DecreaseLevel();
  manager.DecreaseLevel();
  manager.IncreaseLevel();
  manager.SetLevel(static_cast<QualityLevel>(3));
  EXPECT_EQ(CurrentFlags(), Flags(true, false));
  EXPECT_TRUE(manager.IsMaxQuality());

  GraphicsQuality::Current() = {.level = 3, .levelCount = 4};
  EXPECT_TRUE(manager.IsMinQuality());
  manager.SetLevel(QualityLevel::Low);
  EXPECT_EQ(CurrentFlags(), Flags(true, false));
  EXPECT_THAT(stage.TakeErrors(),
              testing::ElementsAre("Please update eQualityLevel to the new quality levels."));
}

TEST_F(Quality, DetectionWeighsTheDeviceAgainstTheScreen) {
  Screen::Resize({1080, 2400});
  const std::pair<Device, int> budgets[] = {
      {{.processorCount = 6, .shaderLevel = 45, .graphicsMemoryMb = 512}, 18000},
      {{.processorCount = 3, .shaderLevel = 20, .graphicsMemoryMb = 129}, 4000},
      {{.processorCount = 2, .shaderLevel = 19, .graphicsMemoryMb = 128}, 650}};
  for (const auto& entry : budgets) {
    Platform::Current().measureDevice = [&] { return entry.first; };
    manager.AutoDetectQualityLevel();
    EXPECT_EQ(stage.log.infos.back(),
              fmt::format("Auto detect quality: 1080x2400 need 271200 has {} = Low level", entry.second));
  }
  EXPECT_EQ(CurrentFlags(), Flags(false, false));
}

TEST_F(Quality, AdaptationEndsAfterFourSteadySteps) {
  const Ref<QualityAdaptive> adaptive = StartAdapting();
  RunAt(60, 19.5);
  EXPECT_TRUE(adaptive);
  RunAt(60, 1);
  EXPECT_FALSE(adaptive);
}

TEST_F(Quality, AdaptationSurvivesAPauseAndEndsWhenTheLevelSwings) {
  GraphicsQuality::Current().level = 1;
  const Ref<QualityAdaptive> adaptive = StartAdapting();
  Time::SetScale(0);
  stage.Step(2);
  Time::SetScale(1);
  RunAt(20, 5.1);
  EXPECT_EQ(CurrentFlags(), Flags(false, false));
  RunAt(60, 5);
  EXPECT_EQ(CurrentFlags(), Flags(true, true));
  EXPECT_TRUE(adaptive);
  RunAt(20, 5.1);
  EXPECT_FALSE(adaptive);
}

}  // namespace Corvel::Utils
