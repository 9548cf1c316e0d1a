/*
 * Drives the game from its entry scene and checks it after each frame. RunFrame is the one place
 * where the runtime is stepped: the finger, the wait for an ad, the way to a screen and the
 * patience of Tap all pass through it, so any of them can throw when an error is logged or two
 * screens overlap. ArriveAt waits for a transition that something else, such as JumpToLevel or a
 * tap, has started.
 */
#include "tools/walk/headless_game.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/scene/scene_stack.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/flow/constants.h"
#include "game/flow/popup_helpers.h"
#include "game/flow/popup_parameter.h"
#include "game/launch_options.h"
#include "tools/studio.h"
#include "tools/walk/aim.h"

namespace Tools {
namespace {

using Utilities::PopupHelpers;

constexpr double kLongestTransition = 10;
constexpr double kLongestAd = 6;

RuntimeSettings RuntimeSettingsFor(const HeadlessGame::Settings& settings) {
  // SettingsInLanguage fills in the types of the plain game; the caller's own replace them here.
  RuntimeSettings runtime = SettingsInLanguage(settings.language);
  runtime.addTypes = settings.addTypes;
  runtime.seed = settings.seed;
  runtime.draw = settings.draw;
  return runtime;
}

auto CountLoaded(std::initializer_list<std::string_view> paths) {
  return std::ranges::count_if(World::Current().Scenes(), [paths](const auto& scene) {
    return scene->isLoaded && std::ranges::count(paths, scene->Path()) > 0;
  });
}

}  // namespace

HeadlessGame::HeadlessGame(const Settings& settings) : runtime(RuntimeSettingsFor(settings)) {
  // Must be set before the entry scene is loaded, so that the game starts with the choice in
  // place.
  Game::LaunchOptions::Current().ads = settings.ads;
  SceneStack::Current().LoadNow(Constants::EntryScene);
}

void HeadlessGame::RunFrame(Ticks length) {
  const auto start = std::chrono::steady_clock::now();
  runtime.Step(length);
  // Called ahead of the checks, so that a frame that goes on to throw is reported too.
  if (afterFrame) afterFrame(std::chrono::steady_clock::now() - start);
  log.infos.clear();
  // The log is emptied before anything is thrown, so a caller that catches the error does not meet
  // it again on the next frame.
  for (const std::string& error : std::exchange(log.errors, {})) {
    if (expectedError.empty() || error.find(expectedError) == std::string::npos) {
      throw std::runtime_error("error logged: " + error);
    }
  }
  if (CountLoaded({Constants::EntryScene, Constants::MainScene, Constants::GameScene}) > 1) {
    throw std::runtime_error("two screens are loaded at once");
  }
}

bool HeadlessGame::SitThroughAd() {
  if (!Game::LaunchOptions::Current().ads || !FindObject("FullScreenAd")) return false;
  for (const Ticks end = Time::RealNow() + ToTicks(kLongestAd); Time::RealNow() < end;)
    RunFrame(transitFrame);
  // Taps the middle of the button without asking whether it is covered. If there is no such
  // button, the ad still counts as seen.
  if (const Object* close = FindObject("CloseAd")) finger.Tap(Camera::WorldToScreen(MiddleOf(*close)));
  RunFrame();
  ++adsSeen;
  return true;
}

Scene* HeadlessGame::Screen(std::string_view path) {
  const auto& scenes = World::Current().Scenes();
  // One scene must be left and an event system present; during a transition, with two scenes open,
  // the answer is null.
  return scenes.size() == 1 && scenes[0]->Path() == path && EventSystem::Current() ? scenes[0].get()
                                                                                   : nullptr;
}

Scene& HeadlessGame::ArriveAt(std::string_view path) {
  // The ad is dealt with before the screen is looked at, and a frame follows it. Only the length
  // of the last frame is taken off the time left, so the seconds spent on an ad do not use up the
  // ten allowed.
  for (Ticks left = ToTicks(kLongestTransition); SitThroughAd() || !Screen(path);
       left -= ToTicks(Time::RealDelta())) {
    if (left < 0) throw std::runtime_error(fmt::format("the game does not get to {}", path));
    // A level runs from the moment that it is loaded.
    RunFrame(CountLoaded({Constants::GameScene}) > 0 ? kFrame : transitFrame);
  }
  return *Screen(path);
}

void HeadlessGame::JumpToLevel(int index) {
  // The index has to be stored before the load begins, since it is not passed along with the
  // scene.
  PopupHelpers::PassParamPopup().SaveObject(Constants::LevelKey, index);
  PopupHelpers::LoadSceneWithLoaidng(Constants::GameScene, *World::Current().Scenes().front());
}

bool HeadlessGame::Tap(std::string_view name, double patience) {
  // With no patience the buttons are looked at once and no frame passes. Of several buttons with
  // the name, the first within reach is tapped; covered or hidden ones are skipped.
  for (const Ticks end = Time::Now() + ToTicks(patience);; RunFrame()) {
    for (const Button* button : FindComponents<Button>()) {
      if (button->GetObject().name != name) continue;
      const Aim aim = AimToPress(button->GetObject());
      if (!aim) continue;
      finger.Tap(aim.point);
      return true;
    }
    if (Time::Now() >= end) return false;
  }
}

}  // namespace Tools
