/*
 * Changes scene objects at once, over time in routines, or through tweens and callbacks. The
 * functions keep no progress of their own: the position in a list lives in the caller's `next`,
 * which SetNext and FlyInNext move on.
 */
#include "game/levels/shared/scenery.h"

#include <array>

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/services/player_service.h"

namespace Game::Scripts::GameCore::Levels {

bool SetNext(const List<Object>& objects, size_t& next, bool shown) {
  if (next >= objects.size()) return false;
  // After a true result, the entry just changed is at next - 1.
  SetShown(objects[next++], shown);
  return true;
}

Routine ShowFor(Ref<Object> object, float seconds) {
  Show(object);
  co_await Seconds(seconds);
  Hide(object);
}

// The list is taken by value, so the routine keeps its own copy while suspended. Three objects at
// 2 s each take about 6 s, one after the other.
Routine ShowInTurn(List<Object> objects, float secondsEach) {
  for (const Ref<Object> object : objects) co_await ShowFor(object, secondsEach);
}

void PlayInTurn(Ref<Skeleton> skeleton, std::vector<std::string> animations, Callback<> whenDone) {
  if (animations.empty()) return whenDone();
  // Copied, since the erase would invalidate a reference. With {a, b}, a plays, its callback calls
  // this with {b}, and b's callback calls it with {}, which runs whenDone.
  const std::string first = animations.front();
  animations.erase(animations.begin());
  skeleton->Play(first, false, Bind(skeleton, [=] { PlayInTurn(skeleton, animations, whenDone); }));
}

void FillSlot(Skeleton& skeleton, const std::string& slot) { skeleton.SetAttachment(slot, slot); }

void ClearSlots(Skeleton& skeleton, const std::vector<std::string>& slots) {
  for (const std::string& slot : slots) skeleton.ClearSlot(slot);
}

void FlyIn(Ref<Object> piece, Vec2 from, Vec2 to, float seconds, Callback<> whenLanded) {
  Show(piece);
  piece->SetPosition(from);
  const Tween flight = Tween::Move(*piece, to, seconds);
  // Left until the landing, so that the start position is `to` and not a point on the way.
  if (auto* item = piece->Find<DragAndDrop>()) flight.OnComplete(Bind(item, &DragAndDrop::SetStartPos));
  flight.OnComplete(std::move(whenLanded));
}

void FlyInNext(const List<Object>& pieces, size_t& next, Vec2 from, Callback<> whenLanded) {
  if (next >= pieces.size()) return;
  const Ref<Object> piece = pieces[next++];
  // The position is read before FlyIn moves the piece to `from`, so the target is still the
  // piece's own place.
  FlyIn(piece, from, piece->Position(), 0.2f, std::move(whenLanded));
}

void SetDraggable(const List<DragAndDrop>& items, bool draggable) {
  for (const auto& item : items) draggable ? item->Active() : item->DeActive();
}

void SetDroppable(const List<DragAndDrop>& items, bool droppable) {
  for (const auto& item : items) item->SetIsCanDrop(droppable);
}

std::string AnswerHint(int place) {
  constexpr std::array kOrdinals{"first", "second", "third"};
  // Place 1 gives "second"; the range test keeps other places from indexing outside the array.
  return fmt::format("Choose the {} answer",
                     place >= 0 && place < std::ssize(kOrdinals) ? kOrdinals[place] : "");
}

void ClearHintFlag() { Services::PlayerService::Instance()->IsOpenHint = false; }

}  // namespace Game::Scripts::GameCore::Levels
