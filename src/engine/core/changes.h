// Whether anything that is drawn may have changed since the picture was last recorded, so that a window can
// leave a still frame as it was. Every path by which the scene can change says so: game code, which the
// engine always calls through Guarded; tweens and routines; the setters of objects, components and
// rectangles; and those engine components that keep count of their own changes in place of being assumed to
// change something whenever they step.
#pragma once

namespace Engine::Changes {

void Note();
// Whether Note was called since the last call, which forgets it. True in the first frame of a run.
bool Take();

}  // namespace Engine::Changes
