#include "engine/core/changes.h"

#include <utility>

#include "engine/core/run_local.h"

namespace Engine::Changes {
namespace {

struct Pending {
  bool any = true;
};

}  // namespace

// Outside a run there is nothing to draw, and nothing to note.
void Note() {
  if (RunScope::IsOpen()) RunLocal<Pending>().any = true;
}

bool Take() { return !RunScope::IsOpen() || std::exchange(RunLocal<Pending>().any, false); }

}  // namespace Engine::Changes
