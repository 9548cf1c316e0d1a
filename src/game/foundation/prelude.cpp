#include "game/foundation/prelude.h"
