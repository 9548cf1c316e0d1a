// The notice that there is no connection.
#pragma once

#include "engine/scene/schema.h"
#include "game/flow/popup_helpers.h"

namespace Popup {

class NotConnect : public Component {
 public:
  static void Describe(Schema<NotConnect>& schema) { schema.Action("Close", &NotConnect::Close); }

  void Close() { Utilities::PopupHelpers::Close(GetObject().GetScene()); }
};

}  // namespace Popup
