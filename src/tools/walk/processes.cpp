/*
 * Forks a child for each task, with at most `jobs` alive at once but never fewer than one, and
 * gathers its standard output in a temporary file of its own. The exit status carries the result
 * back: 0 for true, kTaskFailed for false, and anything else goes to `onKilled`. Outputs appear in
 * the order in which the children end, not in that of the task numbers.
 */
#include "tools/walk/processes.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <system_error>

namespace Tools {
namespace {

// Processor time, so that a busy machine fails nothing.
constexpr rlimit kMostSeconds{600, 610};
constexpr int kTaskFailed = 3;

struct Child {
  size_t task;
  std::FILE* output;
};

// With noexcept, an exception that escapes the task terminates the child, so it counts as a crash
// and cannot unwind into the parent's loop.
[[noreturn]] void BeChild(const Child& child, const std::function<bool(size_t)>& task) noexcept {
  setrlimit(RLIMIT_CPU, &kMostSeconds);
  dup2(fileno(child.output), STDOUT_FILENO);
  const bool succeeded = task(child.task);
  std::fflush(stdout);
  // _exit flushes no stdio buffers, so without the flush above the end of the output would be
  // lost.
  _exit(succeeded ? 0 : kTaskFailed);
}

void PrintAndClose(std::FILE* output) {
  std::rewind(output);
  for (int c = 0; (c = std::fgetc(output)) != EOF;) std::putchar(c);
  std::fclose(output);
}

}  // namespace

bool RunInProcesses(size_t count, int jobs, const std::function<bool(size_t)>& task,
                    const std::function<void(size_t, const std::string&)>& onKilled) {
  std::map<pid_t, Child> running;
  bool allSucceeded = true;
  for (size_t next = 0; next < count || !running.empty();) {
    // Text still in the buffer would be copied by fork and come out a second time from the child.
    std::fflush(stdout);
    if (next < count && (running.empty() || std::ssize(running) < jobs)) {
      const Child child{next++, std::tmpfile()};
      const pid_t id = child.output ? fork() : -1;
      if (id < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
      if (id == 0) BeChild(child, task);
      running.emplace(id, child);
      continue;
    }
    int status = 0;
    const pid_t id = wait(&status);
    if (id < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "lost a process");
    // An interrupted wait gives -1, which is no key here, so the loop just goes round again.
    const auto ended = running.extract(id);
    if (!ended) continue;
    PrintAndClose(ended.mapped().output);
    allSucceeded &= status == 0;
    if (WIFSIGNALED(status)) {
      onKilled(ended.mapped().task, strsignal(WTERMSIG(status)));
    } else if (status != 0 && WEXITSTATUS(status) != kTaskFailed) {
      onKilled(ended.mapped().task, "ended abnormally");
    }
  }
  return allSucceeded;
}

}  // namespace Tools
