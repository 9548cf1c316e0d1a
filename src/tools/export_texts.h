// The subcommand that writes the levels' texts into files for a translator.
#pragma once

#include "engine/platform/command_line.h"

namespace Tools {

int ExportTexts(Engine::CommandLine& line);

}  // namespace Tools
