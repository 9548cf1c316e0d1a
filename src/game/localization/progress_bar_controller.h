// Shows how far the translator has come, as a bar and as a percentage.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/prelude.h"

namespace LanguageTranslator {

class ProgressBarController : public Component {
 public:
  static void Describe(Schema<ProgressBarController>& schema);

  void ValueChange(int value, int totalvalue);
  void ProgressComplete() { ValueChange(1, 1); }

 private:
  Ref<Image> progressbar;
  Ref<Text> progressValue;
};

}  // namespace LanguageTranslator
