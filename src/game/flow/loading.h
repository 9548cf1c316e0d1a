// The loading screen: fills its bar, tells the game that the transition is over, and closes its own scene.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/prelude.h"

class Loading : public Component {
 public:
  static void Describe(Schema<Loading>& schema);

  void Close();

 protected:
  void OnFirstFrame() override;

 private:
  Routine CycleDots();
  Routine CloseInTime();

  Ref<Image> fill;
  Ref<Text> loadingText;
  float timeLoading = 4;  // under 3 s it would end before the next screen is there
  bool isClose = false;
};
