#include "game/foundation/global_data.h"

#include <map>

#include "engine/core/run_local.h"

namespace Corvel::Utils {
namespace {

struct KeptObjects {
  std::map<std::string, Ref<Object>> cache;
};

}  // namespace

void GlobalData::OnCreate() {
  Object& object = GetObject();
  object.KeepAcrossScenes();
  if (RunLocal<KeptObjects>().cache.emplace(object.name, object).second) return;
  object.SetActive(false);  // nothing on it is to run in the rest of the frame
  object.Destroy();
}

}  // namespace Corvel::Utils
