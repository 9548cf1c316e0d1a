// Everything that exists in a run: the open scenes, their objects, and the steps that call their components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace Engine {

// A tree of objects that are loaded and unloaded together.
class Scene final : public Entity {
 public:
  explicit Scene(std::string path);

  const std::string& Path() const { return path_; }
  // The last piece of the path.
  std::string Name() const { return path_.substr(path_.rfind('/') + 1); }
  // The unseen object whose children are the scene's top objects.
  Object& Root() const { return *root_; }

  // False from the request until the objects exist.
  bool isLoaded = false;

 private:
  std::string path_;
  std::unique_ptr<Object> root_;
};

class World {
 public:
  static World& Current();

  // In the order in which they were opened.
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
  // Holds the objects that survive scene changes. It is not among Scenes().
  Scene& LastingScene() { return lasting_; }
  // Where new objects go: the scene last made active, else the newest loaded one.
  Scene& ActiveScene();
  void SetActiveScene(Scene& scene) { active_ = scene; }
  Scene& OpenScene(std::string path);
  // Gives it the last place, as if it had just been opened.
  void RaiseScene(Scene& scene);
  // Destroys it at once, so only between steps.
  void CloseScene(Scene& scene);

  // Calls `visitor` for every shown object: scene by scene, the lasting one last, parents first.
  void VisitShown(const std::function<void(Object&)>& visitor);

  // The steps of a frame, called by the runtime.
  void RunFirstFrameSteps();
  void RunFrameSteps() { RunStarted(&Component::OnFrame, Component::kNoFrame, framing_); }
  void RunAnimationSteps() { RunStarted(&Component::OnAnimate, Component::kNoAnimate, animating_); }
  void RunLateSteps() { RunStarted(&Component::OnLateFrame, Component::kNoLateFrame, lateFraming_); }
  void DestroyDoomed();

  void NotifyPause(bool paused);
  // The quit notification, then the destruction of everything.
  void End();

  // The drawables added to objects since the last call, shown or not, so that their pictures can be made
  // together before they are first drawn.
  std::vector<Ref<Component>> TakeNewDrawables() { return std::exchange(newDrawables_, {}); }

 private:
  friend class Component;
  friend class Object;

  void RunStarted(void (Component::*step)(), unsigned char lack, std::vector<Ref<Component>>& steppers);
  template <class Step>
  void ForEachComponent(Step step);
  static void Retire(Object& object);

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene lasting_{"Lasting"};
  Ref<Scene> active_;
  std::vector<Ref<Component>> components_;  // the created ones, in order of creation
  std::vector<Ref<Component>> unstarted_;   // those of them that have not had their first-frame step
  // Those of them that may have each step, in the same order: all, until a step is found to be empty.
  std::vector<Ref<Component>> framing_, animating_, lateFraming_;
  bool anyDestroyed_ = false;  // since components_ was last cleared of absent ones
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> newDrawables_;
};

// Searches among the shown objects of all scenes; the first two give null when nothing matches.
Object* FindObject(std::string_view name);
Object* FindObjectWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindComponents() {
  std::vector<T*> all;
  World::Current().VisitShown([&](Object& object) {
    for (const auto& component : object.Components()) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
  });
  return all;
}

}  // namespace Engine
