// The small moves that level classes make with the things of their scenes.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/extensions/other_extentions.h"
#include "game/gameplay/goal.h"

namespace Engine {
class Skeleton;
}

namespace Game::Scripts::GameCore {
class DragAndDrop;
}

namespace Game::Scripts::GameCore::Levels {

// A thing is an object, a component (which stands for its whole object) or a list of either.
inline void SetShown(Ref<Object> object, bool shown) { object->SetActive(shown); }
inline void SetShown(Ref<Component> component, bool shown) { OtherExtentions::SetActive(component, shown); }
template <class T>
void SetShown(const List<T>& list, bool shown) {
  for (const Ref<T>& thing : list) SetShown(thing, shown);
}
template <class... Things>
void Show(const Things&... things) {
  (SetShown(things, true), ...);
}
template <class... Things>
void Hide(const Things&... things) {
  (SetShown(things, false), ...);
}

// Shows or hides entry `next` and moves `next` on. Past the end it does nothing and gives false.
bool SetNext(const List<Object>& objects, size_t& next, bool shown);

// For speech bubbles and effects.
Routine ShowFor(Ref<Object> object, float seconds);
Routine ShowInTurn(List<Object> objects, float secondsEach);

// Plays each animation once, and then calls `whenDone`.
void PlayInTurn(Ref<Skeleton> skeleton, std::vector<std::string> animations, Callback<> whenDone);

// To fill a slot is to give it the attachment of its own name.
void FillSlot(Skeleton& skeleton, const std::string& slot);
void ClearSlots(Skeleton& skeleton, const std::vector<std::string>& slots);

// Shows a piece at one point of the world and moves it to another. If it is an item, that is where a failed
// drag returns it to.
void FlyIn(Ref<Object> piece, Vec2 from, Vec2 to, float seconds, Callback<> whenLanded = nullptr);
// Flies entry `next` quickly to where the scene put it, and moves `next` on. Past the end it does nothing.
void FlyInNext(const List<Object>& pieces, size_t& next, Vec2 from, Callback<> whenLanded = nullptr);

// Items that are not draggable ignore the pointer; those that are not droppable go back when let go.
void SetDraggable(const List<DragAndDrop>& items, bool draggable);
void SetDroppable(const List<DragAndDrop>& items, bool droppable);

// "Choose the first answer", for places 0 to 2.
std::string AnswerHint(int place);
// Lets play go on after a hint that is a picture, which the game screen does not close.
void ClearHintFlag();

}  // namespace Game::Scripts::GameCore::Levels
