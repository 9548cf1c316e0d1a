// Any bytes as a sheet of pictures: each is made into documents of a few rows each, or refused.
#include "engine/graphics/art/sheet.h"

#include "engine/core/run_local.h"
#include "engine/graphics/picture.h"
#include "engine/scene/content.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const RunScope run;
  const ContentOverlay content({{"art/fuzzed.svg", std::string(data, data + size)}});
  try {
    for (const Symbol& symbol : Sheet::Find("fuzzed")->Symbols()) Picture::Load(symbol.name).ToSvg(16, 16, 5);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
