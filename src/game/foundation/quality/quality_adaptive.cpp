/*
 * Measures the mean frame rate over an interval and moves the quality level one step when the mean
 * lies outside two thresholds. OnFrame feeds the mean; AdaptQualityEnumerator reads it after each
 * wait, steps or counts a calm interval, and clears it for the next. The component destroys itself
 * once the rate has been steady for long enough or the level keeps changing direction.
 */
#include "game/foundation/quality/quality_adaptive.h"

#include "engine/scene/schema.h"
#include "game/foundation/quality/quality_manager.h"

namespace Corvel::Utils {
namespace {

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

// `line` may hold a {} for the level's name.
void Explain(std::string_view line) {
  if (kDevelopmentBuild) Log::Info(fmt::runtime(line), NameOf(QualityManager::Instance()->GetQualityLevel()));
}

}  // namespace

void QualityAdaptive::Describe(Schema<QualityAdaptive>& schema) {
  schema.Field("TimeIntervalToAdaptQualitySettings", &QualityAdaptive::TimeIntervalToAdaptQualitySettings);
  schema.Field("LowerFPSThreshold", &QualityAdaptive::LowerFPSThreshold);
  schema.Field("UpperFPSThreshold", &QualityAdaptive::UpperFPSThreshold);
}

float QualityAdaptive::UpdateCumulativeAverageFPS(float newFPS) {
  // Keeps a running mean without a sum: after a first frame at 60, one at 30 moves it by (30 - 60)
  // / 2 to 45. The count is raised before dividing, so it is never zero.
  currentAverageFps += (newFPS - currentAverageFps) / static_cast<float>(++numberOfDataPoints);
  return currentAverageFps;
}

void QualityAdaptive::OnFrame() {
  // While game time stands still a frame has no rate, and one infinity would spoil the mean.
  if (Time::Delta() > 0) UpdateCumulativeAverageFPS(1 / Time::Delta());
}

Routine QualityAdaptive::AdaptQualityEnumerator() {
  for (;;) {
    co_await Seconds(TimeIntervalToAdaptQualitySettings);
    const QualityManager& manager = *QualityManager::Instance();
    if (currentAverageFps < LowerFPSThreshold && !manager.IsMinQuality()) {
      StepDown();
    } else if (currentAverageFps > UpperFPSThreshold && !manager.IsMaxQuality()) {
      StepUp();
    } else {
      // Also reached when the rate is out of bounds but the level is already at its limit.
      ++stability;
    }
    // Each step takes one off the count, so a calm interval after a step only makes up for it.
    if (stability > 3) {
      Explain("Framerate is stable now, removing automatic adaptation.");
      Destroy();
    }
    currentAverageFps = 0;
    numberOfDataPoints = 0;
  }
}

void QualityAdaptive::StepDown() {
  QualityManager::Instance()->DecreaseLevel();
  NoteMovement(true);
  Explain("Reducing Quality Level, now {}");
  // Tested only after a step down, so the component stops at the lower of the levels it swings
  // between.
  if (flickering > 1) {
    Explain("Flickering detected, staying at {} to stabilise.");
    Destroy();
  }
}

void QualityAdaptive::StepUp() {
  QualityManager::Instance()->IncreaseLevel();
  NoteMovement(false);
  Explain("Increasing Quality Level, now {}");
}

void QualityAdaptive::NoteMovement(bool down) {
  --stability;
  // Counts reversals, not steps: several steps the same way add at most one.
  if (down != lastMovementWasDown) ++flickering;
  lastMovementWasDown = down;
}

}  // namespace Corvel::Utils
