/*
 * Sends children out of the scene, either by an item or along with a parent. ChangeSkeleton plays
 * the run named in `tempTypeItem` on one child and starts Go; Follow takes the last child in the
 * list and a parent through GoOut. Both routes end in Leave, which moves the child to `goEnd`,
 * then frees the items and shows the door again. Children are erased from `skeletonChildren` on
 * their way out, so the list holds those still to go.
 */
#include "game/levels/pack1/level28.h"

#include <algorithm>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

constexpr float kWalkTime = 2;

void TurnRoundAt(Skeleton& figure, const Object& place) {
  Object& object = figure.GetObject();
  object.SetAngle(0);
  object.localYaw = 180;
  object.SetPosition(place.Position());
}

}  // namespace

void Level28::Describe(Schema<Level28>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("door", &Level28::door);
  schema.Required("posParent", &Level28::posParent);
  schema.Required("posChild", &Level28::posChild);
  schema.Required("goEnd", &Level28::goEnd);
  schema.Field("lstDragAndDrop", &Level28::lstDragAndDrop);
  schema.Required("dropAreas", &Level28::dropAreas);
  schema.Field("click", &Level28::click);
  schema.Required("skeletonChildren", &Level28::skeletonChildren);
  schema.Required("skeletonPapa", &Level28::skeletonPapa);
  schema.Required("skeletonMama", &Level28::skeletonMama);
  schema.Required("skeletonTeacher", &Level28::skeletonTeacher);
  schema.RequiredText("lstNoti", &Level28::lstNoti);
  schema.Field("timeDelay", &Level28::timeDelay);
  schema.Action("SetTypeItem", &Level28::SetTypeItem,
                [](Level28& self, const std::string& number) { self.CheckRun(number); });
  schema.Action("ResetItem", &Level28::ResetItem);
  schema.Action("ChangeSkeleton", &Level28::ChangeSkeleton, [](Level28& self, int indexChild) {
    CheckThat(bool(self.FindChild(indexChild)), "no child has that number in its name");
  });
  schema.Action("FollowPapa", &Level28::FollowPapa);
  schema.Action("FollowMama", &Level28::FollowMama);
}

void Level28::OnValidate(Validation& validation) const {
  RequireAtLeast(validation, "lstNoti", lstNoti.size(), 7);
  for (const auto& parent : {skeletonPapa, skeletonMama})
    RequireAnimations(validation, parent, {"idle", "move"});
  RequireAnimations(validation, skeletonTeacher, {"end"});
  RequireAnimations(validation, skeletonChildren.back(), {"run3"});
}

void Level28::CheckRun(const std::string& number) const {
  // The length test matters because strings compare character by character: "10" lies between "1"
  // and "6".
  CheckThat(number.size() == 1 && number >= "1" && number <= "6", "the runs are numbered 1 to 6");
  const auto hasRun = [&](Ref<Skeleton> child) { return child->HasAnimation("run" + number); };
  CheckThat(std::ranges::any_of(skeletonChildren, hasRun), "no child has the animation 'run" + number + "'");
}

Ref<Skeleton> Level28::FindChild(int indexChild) const {
  for (const auto& child : skeletonChildren) {
    // The digits may stand anywhere in the name, so 1 also matches a name with 12; the first match
    // in the list wins.
    if (child->GetObject().name.find(std::to_string(indexChild)) != std::string::npos) return child;
  }
  return nullptr;
}

void Level28::ChangeSkeleton(int indexChild) {
  const Ref<Skeleton> child = FindChild(indexChild);
  if (!tempTypeItem.empty()) ShowNoti(tempTypeItem.back() - '1');
  if (tempTypeItem.empty() || !child) return ActiveClick(true);
  child->Play(tempTypeItem, true);
  ActiveClick(false);
  // The exchange empties `tempTypeItem`, so one item moves one child, and hands the name over to
  // the routine.
  StartRoutine(Go(child, std::exchange(tempTypeItem, {})));
  std::erase(skeletonChildren, child);
}

Routine Level28::Go(Ref<Skeleton> child, std::string name) {
  Hide(door);
  // These two runs first move the child to (0, 0) for 2 s; the others wait for `timeDelay` and
  // then turn at `posChild`.
  if (name == "run5" || name == "run6") {
    Tween::Move(child->GetObject(), Vec2(0), kWalkTime);
    co_await Seconds(kWalkTime);
  } else {
    co_await Seconds(timeDelay);
    TurnRoundAt(*child, *posChild);
    co_await Seconds(0.3);
  }
  Leave(*child);
}

void Level28::Follow(Ref<Skeleton> parent, int line) {
  if (skeletonChildren.empty()) return;
  ShowNoti(line);
  skeletonChildren.back()->Play("run3", true);
  parent->Play("idle", false);
  StartRoutine(GoOut(skeletonChildren.back(), parent));
}

// The child is taken by value: Follow passes an entry of `skeletonChildren`, and that entry is
// erased below while the routine still runs.
Routine Level28::GoOut(Ref<Skeleton> child, Ref<Skeleton> parent) {
  ActiveClick(false);
  co_await Seconds(timeDelay);
  Hide(door);
  TurnRoundAt(*child, *posChild);
  TurnRoundAt(*parent, *posParent);
  co_await Seconds(0.4);
  parent->Play("move", false);
  // Parent and child set off together and share `kWalkTime`, so they arrive together.
  Tween::Move(parent->GetObject(), goEnd->Position(), kWalkTime);
  Leave(*child);
  std::erase(skeletonChildren, child);
  ResetItem();
  CompleteDrop();
}

void Level28::Leave(Skeleton& child) {
  Tween::Move(child.GetObject(), goEnd->Position(), kWalkTime).OnComplete(Bind(this, [this] {
    ActiveClick(true);
    Show(door);
  }));
}

void Level28::ActiveClick(bool isActive) {
  // The taps get the opposite flag from the items.
  for (const auto& tap : click) tap->SetIsClick(!isActive);
  SetDraggable(lstDragAndDrop, isActive);
}

void Level28::CompleteDrop() {
  // OnWin is the callback of the teacher's animation, so the win waits for it.
  if (CountCompletion(dropCount, dropAreas.size()))
    skeletonTeacher->Play("end", false, Bind(this, &Level28::OnWin));
}

}  // namespace Game::Scripts::GameCore::Levels
