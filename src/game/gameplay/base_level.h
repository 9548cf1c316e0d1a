// The base of every level class. It sits on the top object of the level's template, ends the level exactly
// once, and holds the wiring that levels share:
//
//   void Level4::OnCreate() { DeactivateOnEnd(dragAndDrops); }
//   void Level4::OnFirstFrame() {
//     WireCompletion(&Level4::CompleteDrop, dragAndDrops);
//     PassNotifications(dropAreas);
//   }
//   void Level4::CompleteDrop() { if (CountWithProgress(dropCount, dragAndDrops.size())) OnWin(); }
//   void Level4::Hint() { ShowFirstPendingHint(dropAreas, dragAndDrops); }
//
// The game screen binds the callbacks between the level's creation step and its first-frame step.
#pragma once

#include "game/gameplay/goal.h"
#include "game/gameplay/items/base_item_target.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game::Scripts::GameCore {

struct BaseItemTargetInfo {
  static void Describe(Schema<BaseItemTargetInfo>& schema);

  int ID = 0;
  Ref<GameCore::BaseItemTarget> BaseItemTarget;
  bool IsActive = false;
  EventList TargetEvent;
};

struct SpeechCompleteWithID {
  static void Describe(Schema<SpeechCompleteWithID>& schema);

  int ID = 0;
  std::string Speech;
};

class BaseLevel : public Component {
 public:
  static void Describe(Schema<BaseLevel>& schema);

  // The first call of either ends the level; every later one does nothing.
  void OnWin();
  void OnLose();

  // The game screen sets the hint flag before the first and clears it before the second.
  virtual void Hint() {}
  virtual void CloseHint() {}

  // Makes every target of BaseItemTargetInfos fire its entry's event list.
  void InitLevel();
  BaseItemTargetInfo GetItemNotActived() const { return {}; }

  // To a point of the world, in units a second.
  static Routine MoveToPos(Ref<Object> objToMove, Vec2 newPos, float speedMove);

  // Whether the game screen shows its progress counter, and its weight box with `Weight`.
  bool HasProgress = false;
  bool HasWeight = false;
  int Weight = 0;

  Callback<int, int> OnProgressChanged;  // done, total
  // These two take the English text.
  Callback<const std::string&> OnNotiShow;
  Callback<const std::string&> OnShowHint;
  Callback<int> OnShowWeight;
  Callback<> OnComplete;
  Callback<> OnFailed;

  bool IsEnded() const { return isEnded; }

  // How long the level's last picture plays after its win, in seconds: the win card waits for it. At least
  // the game screen's own second.
  float endingSeconds = 0;

  // Content may set these; nothing depends on them.
  bool IsLevelMove = false;
  bool IsNotScaleLevel = false;
  Ref<SpriteRenderer> BG, BGBig;

 protected:
  // Each of these takes any number of lists of goals, of any kinds, and goes through them in order.

  template <class... Lists>
  void DeactivateOnEnd(const Lists&... lists) {
    const auto deactivateOnEnd = [this]<class T>(Ref<T> goal) {
      OnComplete += Bind(goal, &T::DeActive);
      OnFailed += Bind(goal, &T::DeActive);
    };
    ForEach(deactivateOnEnd, lists...);
  }

  // Makes `completion` the goals' OnComplete. They say their lines only if they are passed notifications.
  template <class Level, class... Lists>
  void WireCompletion(void (Level::*completion)(), const Lists&... lists) {
    ForEach([&](auto goal) { goal->OnComplete = Bind(static_cast<Level*>(this), completion); }, lists...);
  }

  // Not before the first-frame step: the goals get a copy of what OnNotiShow holds now.
  template <class... Lists>
  void PassNotifications(const Lists&... lists) {
    ForEach([this](auto goal) { goal->OnNotiShow = OnNotiShow; }, lists...);
  }

  template <class... Lists>
  void PassHints(const Lists&... lists) {
    ForEach([this](auto goal) { goal->OnShowHint = OnShowHint; }, lists...);
  }

  // Shows the hint of the first goal that is pending and has one; false when there is none.
  template <class... Lists>
  bool ShowFirstPendingHint(const Lists&... lists) {
    std::string found;
    const auto consider = [&](auto goal) {
      if (found.empty() && goal->IsPending()) found = goal->Hint();
    };
    ForEach(consider, lists...);
    if (!found.empty()) OnShowHint(found);
    return !found.empty();
  }

  // Counts one more completion and tells whether the goal is reached or passed.
  static bool CountCompletion(int& count, size_t goal) { return ++count >= static_cast<int>(goal); }
  // The same, with a progress report.
  bool CountWithProgress(int& count, size_t goal);

  // A routine of the level that waits and then acts.
  void Delay(float seconds, Callback<> action);

  std::vector<BaseItemTargetInfo> BaseItemTargetInfos;
  bool isEnded = false;

 private:
  // The last picture, for a scene that cannot tell beforehand how its class will judge.
  EventList onWon, onLost;

  template <class Step, class... Lists>
  static void ForEach(Step step, const Lists&... lists) {
    (std::for_each(lists.begin(), lists.end(), step), ...);
  }

  // Stubs that nothing calls; each answers nothing, none or false.
  void GetIDHint() {}
  void InitItemTargets() {}
  Callback<> GetEndCallbackByID(int /*id*/) const { return nullptr; }
  Callback<> GetEndCallbackByID(int /*id*/, Vec2 /*pos*/) const { return nullptr; }
  BaseItemTargetInfo GetBaseItemTargetInfoByID(int /*id*/) const { return {}; }
  bool CheckItemActive(int /*id*/) const { return false; }

  std::string KeyLocalize_StartLevel;
  bool IsShowEndCallback = false;
  int IDHintCurrent = 0;
  std::vector<SpeechCompleteWithID> SpeechCompleteWithIDs;
};

}  // namespace Game::Scripts::GameCore
