/*
 * Gathers typed characters in `text` while the field is focused, and copies the line to the Text
 * beside it late in each frame. The label's text and alpha are overwritten every time, so a change
 * made to them elsewhere does not last.
 */
#include "engine/ui/input_field.h"

#include "engine/core/unicode.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"

namespace Engine {

void InputField::Describe(Schema<InputField>& schema) {
  schema.Field("text", &InputField::text);
  schema.Field("placeholder", &InputField::placeholder);
}

void InputField::OnValidate(Validation& validation) const {
  validation.Require(GetObject().Find<Text>(), "an input field needs a text on its object");
}

void InputField::TakeTyping(const Input& input) {
  if (!isFocused_) return;
  // Typed text is added before the keys are read, so a backspace in the same frame removes the
  // newest character.
  text += input.TypedText();
  for (const Key key : input.PressedKeys()) {
    if (key == Key::Backspace) text = WithoutLastCharacter(text);
    if (key == Key::Enter) isFocused_ = false;
  }
}

void InputField::OnLateFrame() {
  // A focused field shows no placeholder, only the bar, even while it is empty.
  const bool prompting = text.empty() && !isFocused_;
  Text& label = GetObject().Get<Text>();
  label.text = prompting ? placeholder : isFocused_ ? text + "|" : text;
  label.color.a = prompting ? 0.45f : 1;
}

}  // namespace Engine
