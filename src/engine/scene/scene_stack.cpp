/*
 * Queues the loading and unloading of scenes until CarryOutRequests is called. Load opens the
 * scene at once, and its request later builds the objects, wakes them and tells the listeners. If
 * building fails, Fill closes the scene and rethrows: LoadNow lets that reach its caller, while a
 * queued load leaves it in `failure_`.
 */
#include "engine/scene/scene_stack.h"

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/scene/builder.h"

namespace Engine {

SceneStack& SceneStack::Current() { return RunLocal<SceneStack>(); }

Scene& SceneStack::Load(std::string path, Callback<Scene&> onLoaded) {
  Scene& scene = World::Current().OpenScene(std::move(path));
  requests_.push_back([this, scene = Ref<Scene>(scene), onLoaded] {
    Scene& loading = *scene;
    try {
      Fill(loading);
    } catch (const std::exception&) {
      // Stored, not thrown, because the request runs inside Guarded; CarryOutRequests rethrows it
      // right afterwards.
      failure_ = std::current_exception();
      return;
    }
    onLoaded(loading);
  });
  return scene;
}

Scene& SceneStack::LoadNow(std::string path) {
  Scene& scene = World::Current().OpenScene(std::move(path));
  Fill(scene);
  return scene;
}

void SceneStack::Unload(Scene& scene, Callback<> onUnloaded) {
  requests_.push_back([this, scene = Ref<Scene>(scene), onUnloaded] {
    // An earlier request may have closed the scene already; then neither callback is made.
    if (!scene) return;
    const std::string name = scene->Name();
    World::Current().CloseScene(*scene);
    closed_ = true;
    ForgetDocuments();
    Guarded([&] { OnSceneUnloaded(name); });
    onUnloaded();
  });
}

void SceneStack::Fill(Scene& scene) {
  std::vector<Object*> tops;
  try {
    tops = BuildObjects(LoadDocument("scenes/" + scene.Name())->List(), scene.Root());
  } catch (const std::exception&) {
    World::Current().CloseScene(scene);
    throw;
  }
  scene.isLoaded = true;
  // The whole scene is shown before its first creation step, which may search it.
  scene.Root().SetActive(false);
  for (Object* top : tops) top->Wake();
  scene.Root().SetActive(true);
  Guarded([&] { OnSceneLoaded(scene); });
}

void SceneStack::Abandon(std::exception_ptr fault) { failure_ = std::move(fault); }

bool SceneStack::CarryOutRequests() {
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  // Requests made while these run wait for the next call. A failed load drops the rest of the
  // batch.
  for (const auto& request : std::exchange(requests_, {})) {
    Guarded(request);
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }
  return std::exchange(closed_, false);
}

}  // namespace Engine
