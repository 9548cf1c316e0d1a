// muddles-tools shot: renders content to a PNG without a display.
#pragma once

#include "engine/platform/command_line.h"

namespace Tools {

int Shot(Engine::CommandLine& line);

}  // namespace Tools
