// Two feature flags that follow a quality level. The engine's own level is read here and never changed.
#pragma once

#include "engine/scene/codec.h"
#include "game/foundation/singleton.h"

namespace Corvel::Utils {

enum class QualityLevel { Low, Medium, High };
EnumNames<QualityLevel> NamesOf(QualityLevel);

class QualityManager : public Singleton<QualityManager> {
 public:
  // The engine's level; Low when that is none of the three.
  QualityLevel GetQualityLevel() const;
  bool IsMinQuality() const { return GetQualityLevel() == QualityLevel::Low; }
  bool IsMaxQuality() const { return GetQualityLevel() == QualityLevel::High; }

  void SetLevel(QualityLevel level);
  // One step from the engine's level, not from the last one set.
  void DecreaseLevel();
  void IncreaseLevel();
  // Weighs the device's figures against the screen's pixels.
  void AutoDetectQualityLevel();

  bool EnableBeautify = true;
  bool EnableReflection = true;
  Callback<> OnQualityChanged;  // never raised
};

}  // namespace Corvel::Utils
