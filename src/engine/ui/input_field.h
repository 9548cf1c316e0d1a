// One line that the player types. A tap starts the typing; the enter key or a press elsewhere ends it. The
// line is shown in the Text of the same object.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/handlers.h"

namespace Engine {

class Input;

class InputField : public Component, public InterfaceTapHandler {
 public:
  static void Describe(Schema<InputField>& schema);
  void OnValidate(Validation& validation) const override;

  void SetFocused(bool focused) { isFocused_ = focused; }
  void TakeTyping(const Input& input);

  std::string text;
  std::string placeholder;  // shown, pale, while there is no text

 private:
  void OnTap() override {}
  void OnLateFrame() override;

  bool isFocused_ = false;
};

}  // namespace Engine
