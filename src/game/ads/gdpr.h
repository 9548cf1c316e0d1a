// Marks the place for a consent form. With no ad network attached there is nothing to consent to.
#pragma once

#include "game/foundation/prelude.h"

class GDPR : public Component {};
