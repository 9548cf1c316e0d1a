#include "engine/ui/input_field.h"

#include "engine/core/unicode.h"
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

void InputField::Type(std::string_view typed) {
  for (const char byte : typed) {
    if (!isFocused_) return;
    if (byte == '\n') {
      isFocused_ = false;
    } else if (byte == '\b') {
      text = WithoutLastCharacter(text);
    } else {
      text += byte;
    }
  }
}

void InputField::OnLateFrame() {
  const bool prompting = text.empty() && !isFocused_;
  Text& label = GetObject().Get<Text>();
  label.text = prompting ? placeholder : isFocused_ ? text + "|" : text;
  label.color.a = prompting ? 0.45f : 1;
}

}  // namespace Engine
