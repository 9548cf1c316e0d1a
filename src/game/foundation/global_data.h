// Keeps its object for the whole run, once for each object name: a later object of that name destroys itself,
// even after the first is gone.
#pragma once

#include "game/foundation/prelude.h"

namespace Corvel::Utils {

class GlobalData : public Component {
  void OnCreate() override;
};

}  // namespace Corvel::Utils
