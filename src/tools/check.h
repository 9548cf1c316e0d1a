// muddles-tools check: loads every content file and reports every fault with its file and line.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/command_line.h"

namespace Tools {

int Check(Engine::CommandLine& line);

// Each fault once, in the order of the files. The engine must not be running.
std::vector<std::string> FindContentFaults();

}  // namespace Tools
