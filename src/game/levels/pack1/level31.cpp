/*
 * Runs two scenes on one counter, `dropCount`. Deliveries in the first scene lead straight to the
 * cut, but those in the second are only counted: the win is checked when an errand ends, in the
 * callback of RunAnimation. ShowNextScene makes both cuts, and on the way back it carries EndGame
 * as its callback. CheckDrag and the end of an errand work as a pair, one locking the second
 * scene's items and the other freeing them.
 */
#include "game/levels/pack1/level31.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "game/gameplay/staging.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

constexpr const char* kApron = "nv_chong_tap_de";
constexpr const char* kWorkCase = "cap_lam_viec2";

struct Errand {
  // "14" is an errand of the wife with "idle4" and "idle5". The characters are not tested for
  // being digits here; CheckErrand does that.
  explicit Errand(const std::string& number) : isWife(number.at(0) != '0'), indexIdle(number.at(1) - '0') {}
  int Line() const { return (indexIdle - 2) / 2; }

  bool isWife;
  int indexIdle;
};

std::string Idle(int index) { return fmt::format("idle{}", index); }

}  // namespace

void Level31::Describe(Schema<Level31>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("couple", &Level31::couple);
  schema.Required("husband", &Level31::husband);
  schema.Required("wife", &Level31::wife);
  schema.Required("chatHusband", &Level31::chatHusband);
  schema.Required("chatWife", &Level31::chatWife);
  schema.Required("scene1", &Level31::scene1);
  schema.Required("scene2", &Level31::scene2);
  schema.Required("dragAndDrop1", &Level31::dragAndDrop1);
  schema.Required("dragAndDrop2", &Level31::dragAndDrop2);
  schema.Required("flash", &Level31::flash);
  schema.Text("notiHusband", &Level31::notiHusband);
  schema.Text("notiWife", &Level31::notiWife);
  schema.Field("timeWait", &Level31::timeWait);
  schema.Field("flashDuration", &Level31::flashDuration);
  schema.Field("timeMove", &Level31::timeMove);
  schema.Action("ChangeSkeleton", &Level31::ChangeSkeleton,
                [](Level31& self, const std::string& number) { self.CheckErrand(number); });
  schema.Action("CheckDrag", &Level31::CheckDrag);
  schema.Action("HideSlot", &Level31::HideSlot,
                [](Level31& self, const std::string& slotName) { CheckSlot(*self.couple, slotName); });
  // Showing needs an attachment to put in the slot, while hiding needs only the slot.
  schema.Action("ShowSlot", &Level31::ShowSlot,
                [](Level31& self, const std::string& slotName) { CheckAttachment(*self.couple, slotName); });
}

void Level31::OnValidate(Validation& validation) const {
  RequireAnimations(validation, couple, {"end"});
  RequireSlots(validation, couple, {kApron, kWorkCase});
  for (const auto& figure : {husband, wife}) RequireAnimations(validation, figure, {Idle(1)});
}

void Level31::CheckErrand(const std::string& number) const {
  // This must come before the Errand is built, since its constructor reads both characters.
  CheckThat(number.size() == 2 && number.find_first_not_of("0123456789") == std::string::npos,
            "an errand is two digits");
  const Errand errand(number);
  CheckIndex(errand.Line(), errand.isWife ? "notiWife" : "notiHusband",
             (errand.isWife ? notiWife : notiHusband).size());
  const Rig& rig = (errand.isWife ? wife : husband)->GetRig();
  for (const int index : {errand.indexIdle, errand.indexIdle + 1}) rig.AnimationNamed(Idle(index));
}

void Level31::OnFirstFrame() {
  Show(scene1);
  Hide(scene2);
  // Taken before any errand moves the figures, so that each can return to its own place in the
  // scene.
  husbandStart = husband->GetObject().Position().x;
  wifeStart = wife->GetObject().Position().x;
  StartRoutine(ShowInTurn({chatHusband, chatWife}, timeWait));
  HideSlot(kApron);
  HideSlot(kWorkCase);
  WireCompletion(&Level31::CountScene1, dragAndDrop1);
  WireCompletion(&Level31::CountScene2, dragAndDrop2);
}

void Level31::HideSlot(const std::string& slotName) { couple->ClearSlot(slotName); }

void Level31::ShowSlot(const std::string& slotName) { FillSlot(*couple, slotName); }

void Level31::CheckDrag() { SetDraggable(dragAndDrop2, false); }

void Level31::CountScene1() {
  if (!CountCompletion(dropCount, dragAndDrop1.size())) return;
  // The second scene counts from 0 again. With three items here and four there, a count left at 3
  // would reach 4 on the first errand and end the level early.
  dropCount = 0;
  StartRoutine(ShowNextScene(scene1, scene2, nullptr));
}

Routine Level31::ShowNextScene(Ref<Object> hideScene, Ref<Object> showScene, Callback<> callback) {
  co_await Seconds(0.2);
  FlashCut(*flash, flashDuration / 2, hideScene, showScene, callback);
}

void Level31::ChangeSkeleton(const std::string& number) {
  const Errand errand(number);
  StartRoutine(
      errand.isWife
          ? RunAnimation(wife, errand.indexIdle, wifeStart, wifeEnd, notiWife.at(errand.Line()))
          : RunAnimation(husband, errand.indexIdle, husbandStart, husbandEnd, notiHusband.at(errand.Line())));
}

// With `timeMove` at 1, the figure stands for 1 s, leaves for 1 s and then returns for 1 s. The
// line and the second animation start with the return, which is not awaited. `noti` is a copy
// because the routine outlives the call that started it.
Routine Level31::RunAnimation(Ref<Skeleton> skeletonAnimation, int indexIdle, float start, float end,
                              std::string noti) {
  skeletonAnimation->Play(Idle(indexIdle), false);
  co_await Seconds(1);
  Tween::MoveX(skeletonAnimation->GetObject(), end, timeMove);
  co_await Seconds(timeMove);
  Tween::MoveX(skeletonAnimation->GetObject(), start, timeMove);
  OnNotiShow(noti);
  // Runs after the routine's own locals are gone, so the figure is captured by value.
  const auto finish = [this, skeletonAnimation] {
    SetDraggable(dragAndDrop2, true);
    CheckWin();
    skeletonAnimation->Play(Idle(1), false);
  };
  skeletonAnimation->Play(Idle(indexIdle + 1), false, Bind(this, finish));
}

void Level31::CheckWin() {
  // Every delivery was counted as it happened; checking only now lets the last errand finish
  // before the cut.
  if (dropCount >= std::ssize(dragAndDrop2))
    StartRoutine(ShowNextScene(scene2, scene1, Bind(this, &Level31::EndGame)));
}

}  // namespace Game::Scripts::GameCore::Levels
