// The daily gift's popup: once a calendar day, two hints for a rewarded video.
#pragma once

#include "engine/ui/groups.h"
#include "game/foundation/prelude.h"

namespace Popup {

class Gift : public Component {
 public:
  static void Describe(Schema<Gift>& schema);

  // Does nothing while no gift is due.
  void Receive();
  void Close();

 protected:
  void OnFirstFrame() override;

 private:
  Ref<CanvasGroup> buttonReceived;
  Callback<> onClose;  // the opener's
};

}  // namespace Popup
