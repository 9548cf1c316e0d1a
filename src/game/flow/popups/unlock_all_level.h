// The popup that unlocks every level for three rewarded videos, which may be watched over several runs.
#pragma once

#include "engine/ui/text.h"
#include "game/foundation/prelude.h"

namespace Popup {

class UnlockAllLevel : public Component {
 public:
  static void Describe(Schema<UnlockAllLevel>& schema);

  void GoOn();
  void Close();

 protected:
  void OnFirstFrame() override;

 private:
  void CountVideo();
  void ShowCount(int watched);

  Ref<Text> desText;
  Ref<Text> videoText;
  Ref<Object> goOnBtn;
  Callback<> onClose;  // the opener's; called only when the levels were unlocked
};

}  // namespace Popup
