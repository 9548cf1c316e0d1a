/*
 * Carries out the steps of a walkthrough with the attempt's finger and asks for hints as a player
 * would. Await lets frames pass until Obstacle finds nothing in the way, and Make then performs
 * the step, aiming afresh because objects may have moved. Names are looked up again at each aim,
 * so objects that appear during play are found. When the level ends during a wait, that is no
 * error: the wait just stops.
 */
#include "tools/walk/player.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/input/pointer_delivery.h"
#include "engine/ui/button.h"
#include "game/gameplay/helpers/drag_bg.h"

namespace Tools {
namespace {

constexpr float kLongestStroke = 5;
constexpr float kRubReach = 0.2f;
constexpr double kReadingTime = 0.5;

// Subtracting the image of the origin leaves a pure offset. If the origin is at pixel (540, 960)
// and (1, 0) at (640, 960), one unit to the right is (100, 0).
Vec2 InPixels(Vec2 offset) { return Camera::WorldToScreen(offset) - Camera::WorldToScreen(Vec2(0)); }

// Failing that, what is wrong with the first one that is shown.
Aim FirstWithinReach(std::vector<Object*> objects, Aim (*aim)(Object&)) {
  // Shown objects go first, in their old order, so a hidden namesake supplies the reason only when
  // none is shown.
  std::stable_partition(objects.begin(), objects.end(),
                        [](const Object* object) { return object->IsShown(); });
  std::optional<Aim> first;
  for (Object* object : objects) {
    Aim found = aim(*object);
    if (found) return found;
    first = first.value_or(found);
  }
  // The list must not be empty: there would be no aim to return, and value() would throw.
  return first.value();
}

std::vector<Component*> WhatIsLive(const Object& level) {
  std::vector<Component*> live = level.FindAllBelow<Component>();
  std::erase_if(live, [](const Component* component) { return !component->IsLive(); });
  return live;
}

}  // namespace

Aim Player::AimAt(const std::string& name, Aim (*aim)(Object&)) const {
  const std::vector<Object*> objects = ObjectsCalled(name, attempt_.Level());
  return objects.empty() ? Aim{{}, "nothing is called " + name} : FirstWithinReach(objects, aim);
}

std::string Player::Obstacle(const Step& step) const {
  if (step.kind == Step::Kind::Wait) return {};
  if (step.kind == Step::Kind::Pan) {
    // Such a pan needs the destination to exist, but not to be in view, since bringing it there is
    // the point of the step.
    if (!step.destination.empty() && ObjectsCalled(step.destination, attempt_.Level()).empty()) {
      return "nothing is called " + step.destination;
    }
    return std::ranges::any_of(FindComponents<DragBG>(), &DragBG::CanDrag) ? ""
                                                                           : "no background can be dragged";
  }
  const Aim start = AimAt(step.subject, AimToPress);
  if (!start) return start.obstacle;
  if (!step.destination.empty()) return AimAt(step.destination, AimToDrop).obstacle;
  // The start is a screen point, so it goes back to the world before the offset is added.
  return Camera::View().Contains(Camera::ScreenToWorld(start.point) + step.offset)
             ? ""
             : "it would end off screen";
}

bool Player::Await(const Step& step) {
  std::string obstacle;
  // Each test overwrites the text, so the error thrown below gives the latest obstacle rather than
  // the first.
  if (attempt_.WaitUntil(kPatience, [&] { return (obstacle = Obstacle(step)).empty(); })) return true;
  if (attempt_.Ending()) return false;
  throw std::runtime_error(obstacle);
}

// Does not look at whether an aim failed, so it relies on Await having returned true for the same
// step.
void Player::Make(const Step& step) {
  switch (step.kind) {
    case Step::Kind::Tap:
      return attempt_.finger.Tap(AimAt(step.subject, AimToPress).point);
    case Step::Kind::Swipe:
      return attempt_.finger.Swipe(AimAt(step.subject, AimToPress).point, InPixels(step.offset));
    case Step::Kind::Drag:
    case Step::Kind::Rub:
      return Carry(step);
    case Step::Kind::Pan:
      return step.destination.empty() ? Pan(step.offset) : BringIntoView(step);
    case Step::Kind::Wait:
      return attempt_.Wait(step.seconds);
  }
}

void Player::Carry(const Step& step) {
  Finger& finger = attempt_.finger;
  const Vec2 start = AimAt(step.subject, AimToPress).point;
  if (step.destination.empty()) return finger.Drag(start, start + InPixels(step.offset));

  const Vec2 end = AimAt(step.destination, AimToDrop).point;
  finger.Press(start);
  // The finger is already down during this move, so the frames that pass may shift the
  // destination; hence the second aim before the release.
  finger.MoveTo(end);
  // The destination may have moved meanwhile.
  if (const Aim now = AimAt(step.destination, AimToDrop)) finger.MoveTo(now.point, 1);
  finger.Scrub(InPixels({kRubReach, 0}), step.seconds);
  finger.Release();
}

void Player::Pan(Vec2 offset) {
  // Rounded up so that no stroke exceeds the longest: a way of 12 becomes three strokes of 4. An
  // offset of zero makes no stroke.
  const int strokes = static_cast<int>(std::ceil(Length(offset) / kLongestStroke));
  for (int i = 0; i < strokes; ++i) {
    const Vec2 stroke = offset / static_cast<float>(strokes);
    // A new hold is sought for each stroke, because the one before has moved what lies under the
    // finger.
    const Aim start = AimToPan(stroke);
    if (!start) throw std::runtime_error(start.obstacle);
    attempt_.finger.Drag(start.point, start.point + InPixels(stroke));
  }
}

void Player::BringIntoView(const Step& step) {
  std::vector<Ref<Object>> sights;
  for (const std::string& name : {step.subject, step.destination}) {
    if (name.empty()) continue;
    const std::vector<Object*> objects = ObjectsCalled(name, attempt_.Level());
    const auto shown = std::ranges::find_if(objects, &Object::IsShown);
    // If either named object is not shown, nothing is moved at all.
    if (shown == objects.end()) return;
    const DragBG* background = (*shown)->FindAbove<DragBG>();
    // Only what lies on a background that can be dragged would follow the pan; other objects are
    // left out of the aim.
    if (background && background->CanDrag()) sights.emplace_back(*shown);
  }
  if (sights.empty()) return;

  constexpr int kMostStrokes = 12;
  constexpr float kNear = 1, kHardlyMoved = 0.3f;
  // With one sight, front and back are the same object, and this is simply its middle.
  const auto middle = [&] { return Lerp(MiddleOf(*sights.front()), MiddleOf(*sights.back()), 0.5f); };
  for (int i = 0; i < kMostStrokes && !attempt_.Ending(); ++i) {
    const Vec2 before = middle();
    if (Distance(before, Camera::Position()) < kNear) return;
    // The background is dragged the opposite way to bring the sight to the camera. With the camera
    // at 0 and the sight at 7, the offset of -7 is cut to -4, which is one stroke for Pan; the
    // rest is left to the next round.
    Pan(MoveTowards(Vec2(0), Camera::Position() - before, kLongestStroke - kNear));
    // A background that hardly moves has probably reached its limit, so further strokes would gain
    // nothing.
    if (Distance(before, middle()) < kHardlyMoved) return;
  }
}

void Player::TapWhenReachable(const std::vector<Object*>& objects) {
  Aim aim;
  if (attempt_.WaitUntil(kPatience,
                         [&] { return static_cast<bool>(aim = FirstWithinReach(objects, AimToPress)); })) {
    attempt_.finger.Tap(aim.point);
  } else if (!attempt_.Ending()) {
    throw std::runtime_error(aim.obstacle);
  }
}

Player::Hint Player::AskForHint(const std::function<void(const Hint&)>& whileOpen) {
  // Throws away texts from earlier, so that what is taken after the tap belongs to this request.
  attempt_.TakeHints();
  // Taken before the tap, to tell what the hint brings to life from what was there already.
  const std::vector<Component*> before = WhatIsLive(attempt_.Level());
  TapWhenReachable(ObjectsCalled("HintButton", attempt_.GameScreen()));

  Hint hint;
  // The last text wins if several came.
  for (const std::string& text : attempt_.TakeHints()) hint.text = text;
  std::vector<Object*> closers;
  // Without a text, the hint is looked for in the level: new pictures become markers, and new
  // things that can be pressed are ways to close it.
  if (hint.text.empty()) {
    for (Component* component : WhatIsLive(attempt_.Level())) {
      if (std::ranges::count(before, component) > 0) continue;
      if (dynamic_cast<Drawable*>(component)) markers_.emplace_back(component);
      if (dynamic_cast<Button*>(component) || dynamic_cast<PointerHandler*>(component)) {
        closers.push_back(&component->GetObject());
      }
    }
    // Markers are kept from one request to the next, so one from an earlier hint that is still
    // live counts as well.
    hint.isInScene =
        std::ranges::any_of(markers_, [](Ref<Component> marker) { return marker && marker->IsLive(); });
  } else {
    closers = ObjectsCalled("CloseHintButton", attempt_.GameScreen());
  }

  attempt_.Wait(kReadingTime);
  // Runs before anything is tapped to close the hint, so the callback sees it still open.
  whileOpen(hint);
  if (!closers.empty()) TapWhenReachable(closers);
  return hint;
}

}  // namespace Tools
