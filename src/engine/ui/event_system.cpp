/*
 * Routes each frame's pointer and keyboard state to interface components. DeliverInput updates the
 * position in a shared Dispatcher, then runs press or move, release, wheel and typing in that
 * order. A press fixes one tap target and one drag target, and starting a drag gives up the tap,
 * so one press never ends as both. Event systems merely register themselves; the dispatcher's
 * state is not tied to any of them.
 */
#include "engine/ui/event_system.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/handlers.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"

namespace Engine {
namespace {

constexpr float kDragThreshold = 24;  // in pixels of the layout

// A checked reference to the component that handles one kind of event.
template <class Handler>
class Target {
 public:
  Target() = default;
  // Climbs from the hit object and stops at the first object with a live handler. If that object
  // has several, the last in component order is taken.
  explicit Target(const Object* hit) {
    for (; hit && !component_; hit = hit->Parent()) {
      for (const auto& component : hit->Components()) {
        if (component->IsLive() && dynamic_cast<Handler*>(component.get())) component_ = component.get();
      }
    }
  }

  Handler* Get() const { return dynamic_cast<Handler*>(component_.Get()); }
  template <class Method, class... Args>
  void Send(Method method, const Args&... args) const {
    // An empty target swallows the event, so callers need not test for one.
    if (Handler* handler = Get()) Guarded([&] { (handler->*method)(args...); });
  }
  bool IsLive() const { return component_ && component_->IsLive(); }
  friend bool operator==(const Target&, const Target&) = default;

 private:
  Ref<Component> component_;
};

using TapTarget = Target<InterfaceTapHandler>;
using DragTarget = Target<InterfaceDragHandler>;

// It outlives any one event system, so that a press begun under one cannot end under the next.
struct Dispatcher {
  void Press() {
    const Object* hit = EventSystem::ObjectAt(drag.position);
    drag.pressPosition = drag.position;
    tapped = TapTarget(hit);
    dragged = DragTarget(hit);
    // A press outside any input field passes null and so ends typing.
    Focus(hit ? hit->FindAbove<InputField>() : nullptr);
    tapped.Send(&InterfaceTapHandler::OnHeld, true);
    // The target has just been told it is held; StartDrag takes that back and forgets it.
    if (dragged.IsLive() && dragged.Get()->GrabsAtPress()) StartDrag();
  }

  void Move() {
    // The threshold is in layout pixels, the positions in screen pixels: on a 540 wide screen it
    // is 24 * 0.5 = 12.
    const bool far = Distance(drag.position, drag.pressPosition) > kDragThreshold * Canvas::ScaleFactor();
    if (!isDragging && far && dragged.IsLive()) StartDrag();
    if (isDragging && dragged.IsLive()) dragged.Send(&InterfaceDragHandler::OnDrag, drag);
    // Sent on every move, so a button rises when the pointer slides off and dips again on its
    // return. After a drag has begun the target is empty.
    tapped.Send(&InterfaceTapHandler::OnHeld, IsOverTapped());
  }

  void Release() {
    // Judged before LetGo clears the target. The handler thus hears OnHeld(false) before OnTap.
    const TapTarget target = IsOverTapped() ? tapped : TapTarget();
    LetGo();
    target.Send(&InterfaceTapHandler::OnTap);
  }

  void StartDrag() {
    std::exchange(tapped, {}).Send(&InterfaceTapHandler::OnHeld, false);
    isDragging = true;
    dragged.Send(&InterfaceDragHandler::OnDragStart, drag);
  }

  // Each field is emptied before its handler is called, so a repeated call sends nothing more.
  void LetGo() {
    std::exchange(tapped, {}).Send(&InterfaceTapHandler::OnHeld, false);
    const DragTarget target = std::exchange(dragged, {});
    if (std::exchange(isDragging, false)) target.Send(&InterfaceDragHandler::OnDragEnd, drag);
  }

  bool IsOverTapped() const {
    // Without the liveness test, an empty target would equal the empty result of a miss.
    return tapped.IsLive() && TapTarget(EventSystem::ObjectAt(drag.position)) == tapped;
  }

  void Focus(InputField* field) {
    if (focused) focused->SetFocused(false);
    focused = field;
    if (focused) focused->SetFocused(true);
  }

  std::vector<Ref<EventSystem>> systems;  // the shown ones, oldest first
  InterfaceDrag drag;
  bool isDragging = false;
  TapTarget tapped;
  DragTarget dragged;
  Ref<InputField> focused;
};

}  // namespace

void EventSystem::OnEnable() { RunLocal<Dispatcher>().systems.emplace_back(this); }

void EventSystem::OnDisable() { std::erase(RunLocal<Dispatcher>().systems, Ref(this)); }

EventSystem* EventSystem::Current() {
  const auto& systems = RunLocal<Dispatcher>().systems;
  // The list is in order of enabling, so a system that is hidden and shown again goes to the back.
  return systems.empty() ? nullptr : systems.front().Get();
}

bool EventSystem::IsPointerOverInterface() { return Current() && ObjectAt(Pointer().position); }

void EventSystem::DeliverInput() {
  Dispatcher& dispatcher = RunLocal<Dispatcher>();
  const PointerState& pointer = Pointer();
  // Updated before the early return, so that the position stays current while no system is shown.
  const bool moved = std::exchange(dispatcher.drag.position, pointer.position) != pointer.position;
  if (!Current() || pointer.wasCancelled) return dispatcher.LetGo();

  if (pointer.wasPressed) {
    dispatcher.Press();
  } else if (moved) {
    dispatcher.Move();
  }
  // Not an alternative to the press: both can fall in one frame, and a quick tap must still count.
  if (pointer.wasReleased) dispatcher.Release();
  if (pointer.wheel != 0) {
    Target<ScrollList>(ObjectAt(pointer.position)).Send(&ScrollList::TurnWheel, pointer.wheel);
  }
  if (dispatcher.focused && dispatcher.focused->IsLive()) dispatcher.focused->TakeTyping(Input::Current());
}

}  // namespace Engine
