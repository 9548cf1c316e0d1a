// Runs tasks side by side, each in a process of its own, since a process holds one run of the game at a time.
#pragma once

#include <functional>
#include <string>

namespace Tools {

// Calls `task` for each number below `count`, `jobs` at a time, and tells whether all of them gave true. What
// a task prints comes out in one piece when it ends. `onKilled` hears of one that crashed or hung, and why.
bool RunInProcesses(size_t count, int jobs, const std::function<bool(size_t)>& task,
                    const std::function<void(size_t, const std::string&)>& onKilled);

}  // namespace Tools
