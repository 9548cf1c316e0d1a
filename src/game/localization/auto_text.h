// Shows the text beside it in the player's language. What that text says at creation is the key for good.
#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/foundation/prelude.h"

class AutoText : public Component {
 public:
  void ChangeLang();

  void OnValidate(Validation& validation) const override;

 private:
  void OnCreate() override;
  void OnEnable() override { ChangeLang(); }
  void OnFirstFrame() override { ChangeLang(); }

  Ref<Text> text;
  std::string original;
};
