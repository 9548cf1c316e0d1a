/*
 * Counts deliveries until the list is complete, then hands over to one routine, ShowEnd, which
 * plays the closing cut and reports the win. The fridge and jar actions stand apart from that
 * count and only change how the scene looks.
 */
#include "game/levels/pack1/level30.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "game/gameplay/staging.h"
#include "game/levels/shared/scene_checks.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

constexpr const char* kOpening =
    "Today is my child's first day at school after the break. I have to feed him well to have the strength "
    "to learn.";
constexpr const char* kLastLine = "Eat a lot to have the strength to study";

}  // namespace

void Level30::Describe(Schema<Level30>& schema) {
  schema.Base<BaseLevel>();
  schema.Field("dropAreas", &Level30::dropAreas);
  schema.Required("dragAndDrops", &Level30::dragAndDrops);
  schema.Required("skeletonFridge", &Level30::skeletonFridge);
  schema.Field("nameSlots", &Level30::nameSlots);
  schema.Required("room", &Level30::room);
  schema.Required("flash", &Level30::flash);
  schema.Field("flashDuration", &Level30::flashDuration);
  schema.Action("HideInFridge", &Level30::HideInFridge,
                [](Level30& self, int index) { CheckIndex(index, "nameSlots", self.nameSlots.size()); });
  schema.Action("ShowInFridge", &Level30::ShowInFridge,
                [](Level30& self, int index) { CheckIndex(index, "nameSlots", self.nameSlots.size()); });
  schema.Action("FadeRiceJarLid", &Level30::FadeRiceJarLid);
}

void Level30::OnValidate(Validation& validation) const {
  RequireEachSlot(validation, skeletonFridge, nameSlots);
  // ShowEnd reads entries 0 and 1 of `room` without a bounds check.
  RequireCount(validation, "room", room.size(), 2);
  validation.Says(kOpening);
  validation.Says(kLastLine);
}

void Level30::OnFirstFrame() {
  OnNotiShow(kOpening);
  WireCompletion(&Level30::CompleteDrop, dragAndDrops);
  PassNotifications(dragAndDrops);
}

void Level30::CompleteDrop() {
  if (CountCompletion(dropCount, dragAndDrops.size())) StartRoutine(ShowEnd());
}

Routine Level30::ShowEnd() {
  co_await Seconds(1);
  // FlashCut takes the time of one half: a `flashDuration` of 1 gives 0.5 s in and 0.5 s out. It
  // is not awaited, so the last line shows as the flash starts, and the 2.5 s below include it.
  FlashCut(*flash, flashDuration / 2, room[0], room[1]);
  OnNotiShow(kLastLine);
  co_await Seconds(2.5);
  OnWin();
}

void Level30::FadeRiceJarLid(SpriteRenderer& lid) {
  Object& object = lid.GetObject();
  Tween::Fade(lid, 0, 1);
  // Both tweens take 1 s, so the lid is transparent when it is switched off. `object` refers to
  // the lid's own object, not to a local, so the callback can use it after this method returns.
  Tween::MoveY(object, object.Position().y + 0.5f, 1).OnComplete(Bind(&object, [&object] {
    object.SetActive(false);
  }));
}

}  // namespace Game::Scripts::GameCore::Levels
