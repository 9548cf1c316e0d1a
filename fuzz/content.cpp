// Any bytes as a content file: it is built, or refused with a ContentError.
#include "engine/scene/content.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/runtime.h"
#include "engine/scene/builder.h"
#include "game/game_types.h"

using namespace Engine;

// Lays the bytes over a content path, builds their objects into a scene of their own, then closes
// it and forgets the documents before the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Made once and kept, as the fuzzer calls this function many times in one process.
  static Runtime& runtime = *new Runtime({.addTypes = Game::AddGameTypes});
  const LogCapture quiet;
  const ContentOverlay content({{"common/fuzzed.yaml", std::string(data, data + size)}});
  Scene& scene = World::Current().OpenScene("Fuzzed");
  try {
    BuildObjects(LoadDocument("common/fuzzed")->List(), scene.Root());
  } catch (const ContentError&) {
  }
  World::Current().CloseScene(scene);
  ForgetDocuments();
  runtime.Step(0);
  return 0;
}
