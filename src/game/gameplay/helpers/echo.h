// Repeats on its own text what another text says, for as long as it is shown: a question stays in view over
// its answers after its speech bubble has gone.
#pragma once

#include "engine/ui/text.h"
#include "game/foundation/prelude.h"

namespace Game::Scripts::GameCore {

class Echo : public Component {
 public:
  static void Describe(Schema<Echo>& schema);

 private:
  void OnEnable() override { Repeat(); }
  void OnFrame() override { Repeat(); }
  void Repeat();

  Ref<Text> of;
};

}  // namespace Game::Scripts::GameCore
