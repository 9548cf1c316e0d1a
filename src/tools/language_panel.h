// The subcommand that opens the language test panel in a window.
#pragma once

#include "engine/platform/command_line.h"

namespace Tools {

int LanguageTest(Engine::CommandLine& line);

}  // namespace Tools
