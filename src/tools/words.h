// The subcommands that edit the word database: its list of texts to translate, and the run that translates
// them.
#pragma once

#include "engine/platform/command_line.h"

namespace Tools {

int Words(Engine::CommandLine& line);
int TranslateWords(Engine::CommandLine& line);

}  // namespace Tools
