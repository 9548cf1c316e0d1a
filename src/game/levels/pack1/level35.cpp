/*
 * Runs a small economy as a set of actions that the scene calls, tied together by counters and
 * flags rather than by a fixed script. Work is the timed job behind both ordinary earning and the
 * school trip; it counts jobs, and GiveBag reads that count. GiveBag, GoToSchool and
 * UpgradeGirlFriend each record one condition, and CheckWin tests them together with the state of
 * `moneys`. PlayScene2 has to come before any job or upgrade, since it stores startX and empties
 * the slots that upgrades fill. Thief stands apart and can end the level as lost at once.
 */
#include "game/levels/pack1/level35.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "game/gameplay/staging.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

constexpr size_t kUpgrades = 3;
constexpr const char* kOldClothes = "vay_cu";
constexpr const char* kBag = "balo";

}  // namespace

void Level35::Describe(Schema<Level35>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("flash", &Level35::flash);
  schema.Field("hints", &Level35::hints);
  schema.Field("noti", &Level35::noti);
  schema.Field("allMoneys", &Level35::allMoneys);
  schema.Field("hintsDrop", &Level35::hintsDrop);
  schema.Field("notiDrop", &Level35::notiDrop);
  schema.RequiredText("notiGirl", &Level35::notiGirl);
  schema.Text("notiStolen", &Level35::notiStolen);
  schema.Required("scene1", &Level35::scene1);
  schema.Required("ui1", &Level35::ui1);
  schema.Required("scene2", &Level35::scene2);
  schema.Required("ui2", &Level35::ui2);
  schema.Required("scene3", &Level35::scene3);
  schema.Required("ui3", &Level35::ui3);
  schema.Required("main", &Level35::main);
  schema.Required("main2", &Level35::main2);
  schema.Required("girl", &Level35::girl);
  schema.Required("mouse", &Level35::mouse);
  schema.Required("boy", &Level35::boy);
  schema.Required("speechScene1", &Level35::speechScene1);
  schema.Required("moneys", &Level35::moneys);
  schema.Required("nameSkin", &Level35::nameSkin);
  schema.Required("spawn", &Level35::spawn);
  schema.Required("speechGirl", &Level35::speechGirl);
  schema.Required("speechBoy", &Level35::speechBoy);
  schema.Required("stolenPos", &Level35::stolenPos);
  schema.Required("bagCollide", &Level35::bagCollide);
  schema.Field("stolenObjects", &Level35::stolenObjects);
  schema.Field("timeSpeech", &Level35::timeSpeech);
  schema.Field("timeMove", &Level35::timeMove);
  schema.Field("timeChangeScene", &Level35::timeChangeScene);
  schema.Action("PlayScene2", &Level35::PlayScene2);
  schema.Action("EarnMoney", &Level35::EarnMoney);
  schema.Action("GiveBag", &Level35::GiveBag);
  schema.Action("GoToSchool", &Level35::GoToSchool);
  schema.Action("UpgradeGirlFriend", &Level35::UpgradeGirlFriend);
  schema.Action("CheckWin", &Level35::CheckWin);
  schema.Action("Thief", &Level35::Thief, [](Level35& self, int index) {
    CheckIndex(index, "stolenObjects", self.stolenObjects.size());
  });
  schema.Action("DeActiveDrag", &Level35::DeActiveDrag);
  // HideSlot clears a slot and ShowSlot fills one by attachment name, so their arguments are
  // checked as different things.
  schema.Action("HideSlot", &Level35::HideSlot,
                [](Level35& self, const std::string& slotName) { CheckSlot(*self.main, slotName); });
  schema.Action("ShowSlot", &Level35::ShowSlot,
                [](Level35& self, const std::string& name) { CheckAttachment(*self.main, name); });
  schema.Action("HideBag", &Level35::HideBag);
  schema.Action("ShowBag", &Level35::ShowBag);
}

void Level35::OnValidate(Validation& validation) const {
  RequireAnimations(validation, main2, {"begin", "action5", "action7"});
  RequireAnimations(validation, mouse, {"begin", "action", "action2", "action3"});
  RequireAnimations(validation, boy, {"begin", "action", "action2"});
  RequireAnimations(validation, girl, {"action"});
  RequireSlots(validation, girl, {kOldClothes});
  RequireAttachments(validation, girl, nameSkin);
  RequireAttachments(validation, mouse, {kBag});
  RequireAtLeast(validation, "nameSkin", nameSkin.size(), kUpgrades);
  RequireAtLeast(validation, "notiGirl", notiGirl.size(), kUpgrades);
  // Thief uses one index for both lists, so equal lengths let the check against `stolenObjects`
  // cover `notiStolen` too.
  RequireCount(validation, "notiStolen", notiStolen.size(), stolenObjects.size());
}

// The speech routine starts at once and does not wait for SetUp, which runs 0.2 seconds later.
void Level35::OnFirstFrame() {
  Delay(0.2f, Bind(this, &Level35::SetUp));
  StartRoutine(ShowInTurn(speechScene1, timeSpeech));
}

void Level35::SetUp() {
  PassNotifications(noti, notiDrop);
  Show(scene1, ui1);
  Hide(scene2, scene3, ui2, ui3, moneys);
}

// The new scene is shown and the callback run before the old scene is hidden, all once the flash
// has had timeChangeScene seconds to come in. Only then does it fade out.
Routine Level35::ShowNextScene(List<Object> hide, List<Object> show, Callback<> callback) {
  FlashIn(*flash, timeChangeScene);
  co_await Seconds(timeChangeScene);
  Show(show);
  callback();
  Hide(hide);
  FlashOut(*flash, timeChangeScene);
}

void Level35::PlayScene2() {
  // The names in `nameSkin` serve as slots here and as attachments in UpgradeGirlFriend. Clearing
  // them later would undo upgrades already made.
  ClearSlots(*girl, nameSkin);
  StartRoutine(ShowNextScene({scene1, ui1}, {scene2, ui2}, nullptr));
  // Work brings `main2` back to this x, so it must be read before the first job moves her.
  startX = main2->GetObject().Position().x;
}

// Takes 1 + 2 * timeMove seconds, which is 3 with the default timeMove. A school trip also raises
// countJob, but stops before the pay, the unlocking and GiveBag.
Routine Level35::Work(bool isUpgrade) {
  ++countJob;
  co_await Seconds(1);
  Tween::MoveX(main2->GetObject(), 5, timeMove);
  co_await Seconds(timeMove);
  if (isUpgrade) main2->Play("action7", true);
  Tween::MoveX(main2->GetObject(), startX, timeMove);
  co_await Seconds(timeMove);
  if (isUpgrade) co_return;
  ActiveDrag();
  SpawnMoney(nullptr);
  GiveBag();
}

// countMoney carries the progress through `moneys` from one call to the next. SpawnAllMoney passes
// itself as the callback, so one piece leads to the next.
void Level35::SpawnMoney(Callback<> callback) {
  FlyInNext(moneys, countMoney, spawn->Position(), std::move(callback));
}

void Level35::GiveBag() {
  // Work has already counted the present job, so the third one arrives here with countJob at 3 and
  // passes.
  if (countJob <= 2) return;
  isSchool = true;
  mouse->Play("action3", false, Bind(this, [this] {
                mouse->Play("action", true);
                bagCollide->SetEnabled(true);
              }));
}

// isLearned is set at the start of the trip, not on the return, and Thief reads it in between.
void Level35::GoToSchool() {
  isLearned = true;
  DeActiveDrag();
  main2->Play("action5", true);
  EarnMoney(true);
  // Matches the length of Work, so the unlocking and the money come as `main2` gets back. A change
  // to the waits there needs the same change here.
  Delay(timeMove * 2 + 1, Bind(this, [this] {
          ActiveDrag();
          SpawnAllMoney();
        }));
}

// countSkin is the index of the next upgrade and must rise before CheckWin, which compares it with
// kUpgrades: the third upgrade uses index 2 and leaves 3. at() throws if the list has run out.
void Level35::UpgradeGirlFriend() {
  girl->ClearSlot(kOldClothes);
  FillSlot(*girl, nameSkin.at(countSkin));
  OnNotiShow(notiGirl.at(countSkin));
  ++countSkin;
  ActiveDrag();
  CheckWin();
}

void Level35::CheckWin() {
  if (!isSchool || !isLearned || countSkin != kUpgrades) return;
  // A piece still showing counts as unspent and puts off the win, so a spent piece must be hidden
  // before this runs.
  if (std::ranges::any_of(moneys, [](Ref<Object> piece) { return piece->IsActive(); })) return;
  Show(speechGirl);
  boy->Play("action2", false);
  girl->Play("action", false, Bind(this, [this] {
               Hide(speechGirl);
               // Runs as the callback of ShowNextScene, while the flash still covers the change.
               // With the default timeSpeech of 2, the third scene stays for 4 seconds before
               // OnWin.
               const auto winLater = [this] { Delay(timeSpeech * 2, Bind(this, &Level35::OnWin)); };
               StartRoutine(ShowNextScene({scene2, ui2}, {scene3, ui3}, Bind(this, winLater)));
             }));
}

void Level35::Thief(int index) {
  PlayThen(*boy, "action", "begin");
  if (mouse->GetObject().IsActive()) {
    ActiveDrag();
    // The flags are read when "action2" ends, not when the theft starts. Between the bag's arrival
    // and the school trip `mouse` goes back to "action", otherwise to "begin".
    mouse->Play("action2", false,
                Bind(this, [this] { mouse->Play(isSchool && !isLearned ? "action" : "begin", true); }));
    return;
  }
  // The items stay locked from here on, while the stolen object travels for one second and its
  // arrival loses the level.
  DeActiveDrag();
  OnNotiShow(notiStolen.at(index));
  main2->Play("begin", true);
  Show(speechBoy);
  Tween::Move(*stolenObjects.at(index), stolenPos->Position(), 1).OnComplete(Bind(this, &Level35::OnLose));
}

void Level35::ActiveDrag() {
  SetDraggable(noti, true);
  SetDraggable(allMoneys, true);
}

void Level35::DeActiveDrag() {
  SetDraggable(noti, false);
  SetDraggable(allMoneys, false);
}

void Level35::HideSlot(const std::string& slotName) { main->ClearSlot(slotName); }

void Level35::ShowSlot(const std::string& name) { FillSlot(*main, name); }

void Level35::HideBag() { mouse->ClearSlot(kBag); }

void Level35::ShowBag() { FillSlot(*mouse, kBag); }

}  // namespace Game::Scripts::GameCore::Levels
