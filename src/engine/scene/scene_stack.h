// Loads scenes on top of each other and unloads them. Requests are carried out in order at the start of the
// next frame; World tells which scenes are open and which is active.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace Engine {

class SceneStack {
 public:
  static SceneStack& Current();

  // The scene takes its place among the open ones at once, empty until it is loaded. The last piece of `path`
  // names its file in content/scenes. If it cannot be built the scene goes, and its ContentError escapes from
  // the frame that was to load it: a program whose own scene is broken has nothing left to show.
  Scene& Load(std::string path, Callback<Scene&> onLoaded = nullptr);
  void Unload(Scene& scene, Callback<> onUnloaded = nullptr);
  // Loads inside the call, and throws a ContentError on failure: for the first scene of a run.
  Scene& LoadNow(std::string path);

  // After the scene's creation steps, and after its destruction, before the request's own callback.
  Callback<Scene&> OnSceneLoaded;
  Callback<const std::string&> OnSceneUnloaded;  // with the scene's name

  // Returns whether a scene was closed. Throws the fault of a scene that cannot be built.
  bool CarryOutRequests();
  // A scene that is up cannot go on without what failed: `fault` escapes from the next frame, as that of a
  // scene that cannot be built would.
  void Abandon(std::exception_ptr fault);

 private:
  void Fill(Scene& scene);

  std::vector<std::function<void()>> requests_;
  std::exception_ptr failure_;  // of the load that is being carried out
  bool closed_ = false;
};

}  // namespace Engine
