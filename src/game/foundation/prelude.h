// Game code speaks the engine's vocabulary without a prefix. Every game header includes this one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/log.h"

using namespace Engine;  // NOLINT(google-build-using-namespace)
