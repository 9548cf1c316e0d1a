/*
 * Turns a quality level into the two feature flags and picks a level to suit the device. Detection
 * reduces the measured device to a budget, sets it against a need computed from the screen size
 * and hands the outcome to SetLevel, where the flags are written. Stepping down or up also ends in
 * SetLevel, but starts from the level that the engine reports.
 */
#include "game/foundation/quality/quality_manager.h"

#include "engine/graphics/quality.h"
#include "engine/graphics/screen.h"
#include "engine/platform/platform.h"

namespace Corvel::Utils {
namespace {

int EngineLevel() { return GraphicsQuality::Current().level; }

// The counts must agree because engine levels are cast straight to QualityLevel. On a mismatch
// SetLevel and AutoDetectQualityLevel return with the flags untouched.
bool CheckLevelsMatchTheEngine() {
  if (std::ssize(NamesOf(QualityLevel{})) == GraphicsQuality::Current().levelCount) return true;
  Log::Error("Please update eQualityLevel to the new quality levels.");
  return false;
}

// Shader level 35 picks index 3, so 3000; four processors double that to 6000, and 512 MB of
// graphics memory doubles it again to 12000.
int BudgetOf(const Device& device) {
  constexpr int kByShaderGeneration[] = {1000, 1300, 2000, 3000};
  int budget = kByShaderGeneration[std::clamp(device.shaderLevel / 10, 0, 3)];
  if (device.processorCount >= 3) budget *= device.processorCount >= 6 ? 3 : 2;
  if (device.graphicsMemoryMb >= 512) budget *= 2;
  if (device.graphicsMemoryMb <= 128) budget /= 2;
  return budget;
}

QualityLevel AffordableLevel(float need, int budget) {
  if (need * 100 < static_cast<float>(budget)) return QualityLevel::High;
  return need * 30 < static_cast<float>(budget) ? QualityLevel::Medium : QualityLevel::Low;
}

}  // namespace

EnumNames<QualityLevel> NamesOf(QualityLevel) {
  return {{"Low", QualityLevel::Low}, {"Medium", QualityLevel::Medium}, {"High", QualityLevel::High}};
}

QualityLevel QualityManager::GetQualityLevel() const {
  const auto level = static_cast<QualityLevel>(EngineLevel());
  return NameOf(level).empty() ? QualityLevel::Low : level;
}

void QualityManager::SetLevel(QualityLevel level) {
  if (!CheckLevelsMatchTheEngine() || NameOf(level).empty()) return;
  // Relies on the enumerators rising from Low to High: Medium turns this flag on and the next one
  // off.
  EnableBeautify = level >= QualityLevel::Medium;
  EnableReflection = level == QualityLevel::High;
}

void QualityManager::DecreaseLevel() {
  // The bounds keep the result within Low to High; at engine level 0 nothing changes.
  if (EngineLevel() >= 1 && EngineLevel() <= 3) SetLevel(static_cast<QualityLevel>(EngineLevel() - 1));
}

void QualityManager::IncreaseLevel() {
  if (EngineLevel() >= -1 && EngineLevel() <= 1) SetLevel(static_cast<QualityLevel>(EngineLevel() + 1));
}

void QualityManager::AutoDetectQualityLevel() {
  if (!CheckLevelsMatchTheEngine()) return;
  const Device device = Platform::Current().measureDevice();
  Log::Info("System Info: shaderLevel={} vram={} cpus={}", device.shaderLevel, device.graphicsMemoryMb,
            device.processorCount);

  const int budget = BudgetOf(device);
  const float need = static_cast<float>(Screen::Width() * Screen::Height() + 120'000) * 0.1f;
  const QualityLevel level = AffordableLevel(need, budget);
  Log::Info("Auto detect quality: {}x{} need {} has {} = {} level", Screen::Width(), Screen::Height(), need,
            budget, NameOf(level));
  SetLevel(level);
}

}  // namespace Corvel::Utils
