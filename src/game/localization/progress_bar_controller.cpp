/*
 * Derives the percentage from the bar's own fill, so that the two agree.
 */
#include "game/localization/progress_bar_controller.h"

#include "engine/scene/schema.h"

namespace LanguageTranslator {

void ProgressBarController::Describe(Schema<ProgressBarController>& schema) {
  schema.Field("progressbar", &ProgressBarController::progressbar);
  schema.Field("progressValue", &ProgressBarController::progressValue);
}

void ProgressBarController::ValueChange(int value, int totalvalue) {
  // A total of zero or less counts as complete, which also avoids the division. 1 of 3 shows
  // 33.33%.
  progressbar->fill = totalvalue > 0 ? static_cast<float>(value) / static_cast<float>(totalvalue) : 1;
  progressValue->text = fmt::format("{:.4g}%", progressbar->fill * 100);
}

}  // namespace LanguageTranslator
