/*
 * Ends a level once, as won or lost, and gives levels their shared helpers for moving, counting
 * and waiting. Content reaches the level through the schema, whose actions can end it, set up its
 * targets, say a line or play a sound. Both endings share `isEnded`, so whichever comes first
 * shuts out the other.
 */
#include "game/gameplay/base_level.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "game/audio/audio_manager.h"

namespace Game::Scripts::GameCore {
namespace {

using Corvel::Audio::AudioManager;
using Corvel::Audio::AudioName;

constexpr float kCloseEnough = 0.1f;

// Both parameters are taken by value: the routine goes on after its caller has returned, and a
// reference could dangle by the time the wait is over.
Routine InvokeAfter(float seconds, Callback<> action) {
  co_await Seconds(seconds);
  action();
}

void Say(BaseLevel& level, const Phrase& line) { level.OnNotiShow(line.text); }

void PlaySound(BaseLevel&, AudioName name) { AudioManager::Instance()->PlaySFX(name); }

}  // namespace

void BaseItemTargetInfo::Describe(Schema<BaseItemTargetInfo>& schema) {
  schema.Field("ID", &BaseItemTargetInfo::ID);
  schema.Field("BaseItemTarget", &BaseItemTargetInfo::BaseItemTarget);
  schema.Field("TargetEvent", &BaseItemTargetInfo::TargetEvent);
}

void SpeechCompleteWithID::Describe(Schema<SpeechCompleteWithID>& schema) {
  schema.Field("ID", &SpeechCompleteWithID::ID);
  schema.Field("Speech", &SpeechCompleteWithID::Speech);
}

void BaseLevel::Describe(Schema<BaseLevel>& schema) {
  schema.Field("IsLevelMove", &BaseLevel::IsLevelMove);
  schema.Field("IsNotScaleLevel", &BaseLevel::IsNotScaleLevel);
  schema.Field("HasProgress", &BaseLevel::HasProgress);
  schema.Field("HasWeight", &BaseLevel::HasWeight);
  schema.Field("Weight", &BaseLevel::Weight);
  schema.Field("BG", &BaseLevel::BG);
  schema.Field("BGBig", &BaseLevel::BGBig);
  schema.Field("KeyLocalize_StartLevel", &BaseLevel::KeyLocalize_StartLevel);
  schema.Field("BaseItemTargetInfos", &BaseLevel::BaseItemTargetInfos);
  schema.Field("IsShowEndCallback", &BaseLevel::IsShowEndCallback);
  schema.Field("IDHintCurrent", &BaseLevel::IDHintCurrent);
  schema.Field("SpeechCompleteWithIDs", &BaseLevel::SpeechCompleteWithIDs);
  schema.Field("onWon", &BaseLevel::onWon);
  schema.Field("onLost", &BaseLevel::onLost);
  // The one key here that differs from its field's name; content relies on the key.
  schema.Field("ending", &BaseLevel::endingSeconds);
  schema.Action("OnWin", &BaseLevel::OnWin);
  schema.Action("OnLose", &BaseLevel::OnLose);
  schema.Action("InitLevel", &BaseLevel::InitLevel);
  schema.Action("Say", &Say);
  schema.Action("PlaySound", &PlaySound);
}

void BaseLevel::OnWin() {
  if (isEnded) return;
  Log::Info("winnn!");
  PlaySound(*this, AudioName::Complete);
  // Set before the events fire, so that an entry of onWon that calls OnWin or OnLose stops at the
  // test above. The level's own events run before OnComplete tells the listeners.
  isEnded = true;
  onWon();
  OnComplete();
}

void BaseLevel::OnLose() {
  if (isEnded) return;
  PlaySound(*this, AudioName::Failed);
  isEnded = true;
  onLost();
  OnFailed();
}

void BaseLevel::InitLevel() {
  for (const BaseItemTargetInfo& info : BaseItemTargetInfos) {
    info.BaseItemTarget->Init(Bind(this, info.TargetEvent));
  }
}

Routine BaseLevel::MoveToPos(Ref<Object> objToMove, Vec2 newPos, float speedMove) {
  while (Distance(objToMove->Position(), newPos) > kCloseEnough) {
    // The step is scaled by the frame's time, so the speed doesn't depend on the frame rate.
    // `speedMove` must be above zero, or a distant object never arrives.
    objToMove->SetPosition(MoveTowards(objToMove->Position(), newPos, speedMove * Time::Delta()));
    co_await NextFrame();
  }
  // The loop stops up to 0.1 units short, and this closes the gap.
  objToMove->SetPosition(newPos);
}

bool BaseLevel::CountWithProgress(int& count, size_t goal) {
  const bool isReached = CountCompletion(count, goal);
  // Reported before the caller can act on the result: with a goal of 3, the third call reports 3
  // of 3 and then returns true.
  OnProgressChanged(count, static_cast<int>(goal));
  return isReached;
}

void BaseLevel::Delay(float seconds, Callback<> action) {
  StartRoutine(InvokeAfter(seconds, std::move(action)));
}

}  // namespace Game::Scripts::GameCore
