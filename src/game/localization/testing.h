// The panel of `muddles-tools language-test`: type a text, pick a language and see what the game would show.
#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/foundation/prelude.h"

namespace Localization {

class Testing : public Component {
 public:
  static void Describe(Schema<Testing>& schema);

  void OnButtonPress();

 private:
  void OnFirstFrame() override;

  Ref<Button> _getMeaning;  // the scene binds its tap
  Ref<InputField> _word;
  Ref<Text> _meaning;
  Ref<Dropdown> _languages;
};

}  // namespace Localization
