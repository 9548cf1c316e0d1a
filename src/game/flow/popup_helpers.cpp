/*
 * Stacks scenes and gives pointer input to one of them at a time. Show and Close ask the
 * SceneStack for the change and pass it a callback, in which SetSceneActive hands over the input.
 * A transition strings the same calls on two nested timers, with the event system off until the
 * inner one ends. Values for other scenes travel in a bag that is found by its tag.
 */
#include "game/flow/popup_helpers.h"

#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/scene/scene_stack.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/flow/constants.h"
#include "game/flow/popup_parameter.h"
#include "game/foundation/extensions/other_extentions.h"
#include "game/services/display_service.h"

namespace Utilities {
namespace {

constexpr double kSecondsToSwap = 3;
constexpr double kSecondsFromSwapToInput = 1;

// The event system that a transition has switched off. Each transition holds its own, so that whatever opens
// meanwhile cannot make it forget what to switch back on.
class InputPause {
 public:
  InputPause() : currentEventSystem(EventSystem::Current()) { Switch(false); }
  void End() const { Switch(true); }

 private:
  void Switch(bool on) const {
    // Checked at both ends: there may be no event system to begin with, and the swap may have
    // taken it away before End.
    if (currentEventSystem) OtherExtentions::SetActive(currentEventSystem, on);
  }

  Ref<EventSystem> currentEventSystem;
};

Scene* FindOpenScene(const std::function<bool(const Scene&)>& matches) {
  for (const auto& scene : World::Current().Scenes()) {
    if (matches(*scene)) return scene.get();
  }
  return nullptr;
}

std::vector<Scene*> PopupsAbove(const Scene& screen) {
  std::vector<Scene*> popups;
  // Raised only after the test, so the screen itself is left out. If the menu leaves while the
  // loading screen and a warning stand above it, only the warning is returned.
  bool isAbove = false;
  for (const auto& scene : World::Current().Scenes()) {
    if (isAbove && scene->Path() != Constants::LoadingScene) popups.push_back(scene.get());
    isAbove |= scene.get() == &screen;
  }
  return popups;
}

void SwapScreens(Scene& from, std::string path) {
  // Listed before the new screen is asked for, so that it cannot be counted among the popups.
  const std::vector<Scene*> popups = PopupsAbove(from);
  PopupHelpers::Show(std::move(path));
  // From the lowest up, which keeps their order among themselves.
  for (Scene* popup : popups) World::Current().RaiseScene(*popup);
  PopupHelpers::Close(from);
}

void WarnIfOffline() {
  if (Game::Scripts::Services::DisplayService::Instance()->WifiConnect != Reachability::None) return;
  const auto isWarning = [](const Scene& scene) { return scene.Path() == Constants::NotConnectScene; };
  // The warning from an earlier transition may still be open, and one is enough.
  if (!FindOpenScene(isWarning)) PopupHelpers::Show(Constants::NotConnectScene);
}

// The active scene is looked up inside the callback, after the unload, because the scene being
// closed may be the active one.
void CloseThenReactivate(Scene& scene) {
  SceneStack::Current().Unload(scene,
                               Unowned([] { PopupHelpers::SetSceneActive(World::Current().ActiveScene()); }));
}

}  // namespace

void PopupHelpers::Show(std::string path) {
  SceneStack::Current().Load(std::move(path), Unowned([](Scene& scene) { SetSceneActive(scene); }));
}

void PopupHelpers::Close(Scene& scene) {
  SceneStack::Current().Unload(scene, Unowned([] { SetSceneActive(); }));
}

void PopupHelpers::Close(std::string_view sceneName) {
  Scene* scene = FindOpenScene([&](const Scene& open) { return open.Name() == sceneName; });
  if (scene) CloseThenReactivate(*scene);
}

void PopupHelpers::Close() { CloseThenReactivate(World::Current().ActiveScene()); }

void PopupHelpers::SetSceneActive(Scene& scene) {
  World& world = World::Current();
  for (Raycaster* raycaster : FindComponents<Raycaster>()) {
    const Scene& home = raycaster->GetObject().GetScene();
    // Interfaces outside the given scene are switched off in the same pass. Those of the lasting
    // scene belong to no screen and are left as they are.
    if (&home != &world.LastingScene()) raycaster->SetEnabled(&home == &scene);
  }
  // For a scene not yet loaded, the raycasters are switched but the active scene stays what it
  // was.
  if (scene.isLoaded) world.SetActiveScene(scene);
}

void PopupHelpers::SetSceneActive() {
  const auto& scenes = World::Current().Scenes();
  if (!scenes.empty()) SetSceneActive(*scenes.back());
}

void PopupHelpers::LoadSceneWithLoaidng(std::string path, Scene& from) {
  Show(Constants::LoadingScene);
  // Made while the loading screen is only asked for, so it holds the event system that was in use
  // before the transition.
  const InputPause pause;
  // The timer outlives this call, so it holds a copy of the path and a Ref that can be found empty
  // once the screen is gone.
  After(kSecondsToSwap, Unowned([path, from = Ref<Scene>(from), pause] {
          // Started before the check of the old screen, so that a transition that finds it gone
          // still ends its own pause.
          After(kSecondsFromSwapToInput, Unowned([pause] {
                  pause.End();
                  WarnIfOffline();
                }));
          // Of two transitions that leave the same screen, only the first brings a new one.
          if (from) SwapScreens(*from, path);
        }));
}

Parameters::PopupParameter& PopupHelpers::PassParamPopup() {
  if (Object* bag = FindObjectWithTag(Constants::ParamsTag)) return bag->Get<Parameters::PopupParameter>();
  Object& bag = Object::Create("PopupParameter");
  // Without the tag the next call would not find this bag and would make an empty one.
  bag.tag = Constants::ParamsTag;
  return bag.Add<Parameters::PopupParameter>();
}

}  // namespace Utilities
