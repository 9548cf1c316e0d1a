/*
 * Moves one story through three scenes, with currentScene choosing the mother and the bubbles, and
 * `save` counting something new in each. SwipeRoom and MomBawl accept two calls each and ignore
 * calls outside their own scene; the second call starts ShowNextScene, whose callback prepares the
 * next scene. In the last scene ShowLeg opens the way for ShowJob, whose pay comes through Work,
 * and TreasureHunt brings the remaining pieces. CheckWin counts what is spent and decides the
 * result. Hint follows the same course by looking at the buttons, goals and flags.
 */
#include "game/levels/pack1/level37.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "game/gameplay/staging.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

constexpr size_t kScenes = 3;
constexpr size_t kChildren = 2;

constexpr const char* kDishesLine = "Wash dishes to earn extra money";
constexpr const char* kSweepingLine = "Working as a trash sweeper earns some money";
constexpr const char* kDaughterHint = "Choose the daughter";
constexpr const char* kSonHint = "Choose the son";
constexpr const char* kHammerHint = "Drag the money to the hammer on the floor";
constexpr const char* kFloorHint = "Pull the hammer onto the broken part of the floor";
constexpr const char* kMoneyHint = "Pull money into the old woman";

}  // namespace

void Level37::Describe(Schema<Level37>& schema) {
  schema.Base<BaseLevel>();
  schema.Field("dropAreas", &Level37::dropAreas);
  schema.Field("dropAreasHint", &Level37::dropAreasHint);
  schema.Field("dropAreasHintEnd", &Level37::dropAreasHintEnd);
  schema.Field("hints", &Level37::hints);
  schema.Field("hintsMoney", &Level37::hintsMoney);
  schema.Required("speechMom", &Level37::speechMom);
  schema.Required("speechSon", &Level37::speechSon);
  schema.Required("speechDaughter", &Level37::speechDaughter);
  schema.Required("mom", &Level37::mom);
  schema.Required("son", &Level37::son);
  schema.Required("daughter", &Level37::daughter);
  schema.Field("talk", &Level37::talk);
  schema.Field("end", &Level37::end);
  schema.Required("nameJob", &Level37::nameJob);
  schema.Required("nameLeg", &Level37::nameLeg);
  schema.Required("scene1", &Level37::scene1);
  schema.Required("scene2", &Level37::scene2);
  schema.Required("scene3", &Level37::scene3);
  schema.Required("uiScene1", &Level37::uiScene1);
  schema.Required("uiScene2", &Level37::uiScene2);
  schema.Required("btnLeft", &Level37::btnLeft);
  schema.Required("btnRight", &Level37::btnRight);
  schema.Required("left", &Level37::left);
  schema.Required("right", &Level37::right);
  schema.Required("textYear", &Level37::textYear);
  schema.Required("tfMom2", &Level37::tfMom2);
  schema.Required("spawn", &Level37::spawn);
  schema.Required("treasure", &Level37::treasure);
  schema.Required("flash", &Level37::flash);
  schema.Required("txtMom", &Level37::txtMom);
  schema.Required("moneys", &Level37::moneys);
  schema.Required("dragGT", &Level37::dragGT);
  schema.Required("dragC", &Level37::dragC);
  schema.Action("SwipeRoom", &Level37::SwipeRoom);
  schema.Action("MomBawl", &Level37::MomBawl);
  // Legs and jobs are checked against the last entry of `mom`, the mother who wears them in the
  // third scene.
  schema.Action("ShowLeg", &Level37::ShowLeg,
                [](Level37& self, const std::string& name) { self.CheckWorn(name); });
  schema.Action("ShowJob", &Level37::ShowJob,
                [](Level37& self, const std::string& name) { self.CheckWorn(name); });
  // Unwraps the text of the Phrase for EarnMoney. The unary plus turns the lambda into a plain
  // function pointer.
  schema.Action(
      "EarnMoney", +[](Level37& self, const Phrase& noti) { self.EarnMoney(noti.text); });
  schema.Action("GetGoodHammer", &Level37::GetGoodHammer);
  schema.Action("TreasureHunt", &Level37::TreasureHunt);
  schema.Action("CheckWin", &Level37::CheckWin);
  schema.Action("HideSlot", &Level37::HideSlot);
  schema.Action("ShowSlot", &Level37::ShowSlot);
}

void Level37::OnValidate(Validation& validation) const {
  for (const char* line :
       {kDishesLine, kSweepingLine, kDaughterHint, kSonHint, kHammerHint, kFloorHint, kMoneyHint})
    validation.Says(line);
  RequireCount(validation, "speechMom", speechMom.size(), kScenes);
  // Only the first two scenes show the children's bubbles: PlayScene1 uses entry 0 and MomBawl
  // entry 1.
  RequireAtLeast(validation, "speechSon", speechSon.size(), 2);
  RequireAtLeast(validation, "speechDaughter", speechDaughter.size(), 2);
  for (const auto& child : {son[0], daughter[0]}) RequireAnimations(validation, child, {talk, end});
  // ResetSkinMom walks both lists with one index bounded by `nameJob`, so a shorter `nameLeg`
  // would be read past its end.
  RequireAtLeast(validation, "nameLeg", nameLeg.size(), nameJob.size());
  RequireCount(validation, "mom", mom.size(), kScenes);
  // Starts at 1 because the first mother's slots are never reset.
  for (size_t scene = 1; scene < mom.size(); ++scene) {
    RequireEachSlot(validation, mom[scene], nameJob);
    RequireEachSlot(validation, mom[scene], nameLeg);
  }
}

void Level37::CheckWorn(const std::string& slot) const {
  // back() on an empty list is undefined, hence the guard.
  if (!mom.empty()) CheckAttachment(*mom.back(), slot);
}

void Level37::OnFirstFrame() {
  PassNotifications(hints, dropAreas);
  Delay(0.2f, Bind(this, &Level37::SetUp));
  StartRoutine(PlayScene1());
}

void Level37::SetUp() {
  Show(scene1, uiScene1);
  Hide(scene2, scene3, uiScene2, moneys);
  // The home position for MomBawl, read before any bawl moves `tfMom2`.
  startMom = tfMom2->Position();
}

// The choice buttons stay hidden for the two seconds of talk, so no child can be picked before the
// bubbles are gone.
Routine Level37::PlayScene1() {
  daughter[0]->Play(talk, true);
  son[0]->Play(talk, true);
  Hide(speechMom[0], btnLeft, btnRight);
  Show(speechSon[0], speechDaughter[0]);
  co_await Seconds(2);
  daughter[0]->Play(end, true);
  son[0]->Play(end, true);
  Hide(speechSon[0], speechDaughter[0]);
  Show(btnLeft, btnRight);
}

// The button opposite the pick is locked until MomTalk frees both. With number 0, `left` slides to
// x -15 and btnRight is locked; with 1, `right` slides to 15 and btnLeft is locked.
void Level37::SwipeRoom(int number) {
  if (currentScene != 0 || save == kChildren) return;
  ++save;
  (number != 0 ? btnLeft : btnRight)->interactable = false;
  Tween::MoveX(number != 0 ? *right : *left, number != 0 ? 15 : -15, 1);
  StartRoutine(MomTalk());
}

Routine Level37::MomTalk() {
  // Read before the wait, so that a change of `save` during that second cannot alter which branch
  // is taken.
  const bool isFirstPick = save == 1;
  txtMom->text = isFirstPick ? "Go away" : "You go away too";
  co_await Seconds(1);
  Hide(speechMom[0]);
  if (isFirstPick) {
    btnLeft->interactable = btnRight->interactable = true;
  } else {
    StartRoutine(ShowNextScene(scene1, scene2, Bind(this, &Level37::BeginScene2), true));
  }
}

void Level37::BeginScene2() {
  // The increment comes first, so this resets mom[1], and the bubble below is also entry 1. Until
  // `save` is cleared it stays at 2, which holds off further picks.
  ResetSkinMom(*mom[++currentScene]);
  save = 0;
  Hide(uiScene1);
  Show(uiScene2);
  StartRoutine(ShowFor(speechMom[currentScene], 1));
}

void Level37::MomBawl(int number) {
  if (currentScene != 1 || save == kChildren) return;
  ++save;
  // Steps from the stored home and not from where she stands, so a bawl during the slide back does
  // not add up.
  tfMom2->SetPosition(startMom + Vec2(number != 0 ? 2 : -2, 0));
  StartRoutine(ShowFor((number != 0 ? speechSon : speechDaughter)[currentScene], 1));
  Delay(1, Bind(this, [this] {
          Tween::Move(*tfMom2, startMom, 0.5f);
          // Both conditions are tested again after the second. If two bawls come close together,
          // the first callback already sees `save` at 2 and moves on; the second then finds
          // currentScene at 2 and stops, so the change of scene starts once.
          if (currentScene != 1 || save != kChildren) return;
          ++currentScene;
          StartRoutine(ShowNextScene(scene2, scene3, Bind(this, &Level37::BeginScene3), false));
        }));
}

// currentScene was already raised in MomBawl, so it is not raised here. From now on `save` tracks
// the pieces of money, and startX is where each job ends.
void Level37::BeginScene3() {
  ResetSkinMom(*mom[currentScene]);
  save = 0;
  startX = mom[currentScene]->GetObject().Position().x;
}

Routine Level37::ShowNextScene(Ref<Object> hideScene, Ref<Object> showScene, Callback<> callback,
                               bool isShow) {
  // The caption is set when the one-second flash is complete, which leaves it about a second on
  // screen before the new scene appears.
  FlashIn(*flash, 1, Bind(this, [this, isShow] { SetShown(textYear, isShow); }));
  co_await Seconds(2);
  Show(showScene);
  callback();
  Hide(textYear, hideScene);
  FlashOut(*flash, 1);
}

void Level37::ResetSkinMom(Skeleton& skeleton) {
  for (size_t i = 0; i < nameJob.size(); ++i) ClearSlots(skeleton, {nameJob[i], nameLeg[i]});
}

void Level37::HideSlot(const std::string& slotName) { mom[currentScene]->ClearSlot(slotName); }

void Level37::ShowSlot(const std::string& name) { FillSlot(*mom[currentScene], name); }

void Level37::ShowLeg(const std::string& name) {
  // exchange returns the old value, so the first call takes the else branch and stores its name. A
  // second call clears that stored leg and leaves currentLeg as it is, which is enough for two
  // legs.
  if (std::exchange(isHasLeg, true)) {
    HideSlot(currentLeg);
  } else {
    currentLeg = name;
    dragGT->NoDrop = dragC->NoDrop = false;
  }
  ShowSlot(name);
}

void Level37::ShowJob(const std::string& name) {
  // Without a leg nothing is worn or earned; the mother's bubble just shows for 1.5 seconds.
  if (!isHasLeg) return StartRoutine(ShowFor(speechMom[currentScene], 1.5f));
  // Work unlocks these again at the end of the job, which keeps two jobs from overlapping.
  SetDraggable(hints, false);
  if (!currentJob.empty()) HideSlot(currentJob);
  const bool isDishes = name == nameJob[0];
  Hide(isDishes ? dragGT : dragC);
  ShowSlot(currentJob = name);
  EarnMoney(isDishes ? kDishesLine : kSweepingLine);
}

// The line is taken by value because the routine runs on after its caller returns: ShowJob passes
// a temporary string, and a reference to it would dangle after the first wait. The whole job lasts
// 3 seconds.
Routine Level37::Work(std::string noti) {
  co_await Seconds(1);
  Tween::MoveX(mom[currentScene]->GetObject(), 10, 1);
  co_await Seconds(1);
  Tween::MoveX(mom[currentScene]->GetObject(), startX, 1);
  co_await Seconds(1);
  SetDraggable(hints, true);
  OnNotiShow(noti);
  FlyInNext(moneys, save, spawn->Position());
}

// Passes itself as the callback, so one piece leads to the next. It shares `save` with Work: after
// two paid jobs the digging goes on from the third piece.
void Level37::TreasureHunt() {
  isRich = true;
  FlyInNext(moneys, save, treasure->Position(), Bind(this, &Level37::TreasureHunt));
}

void Level37::CheckWin() {
  ++countMoney;
  // The piece is counted at once but judged half a second later, with the values of that moment. A
  // GetGoodHammer call within that time still prevents the loss on the second piece.
  Delay(0.5f, Bind(this, [this] {
          if (countMoney >= moneys.size()) OnWin();
          if (countMoney == 2 && !isGoodHammer) OnLose();
        }));
}

void Level37::Hint() {
  if (btnLeft->GetObject().IsActive()) return OnShowHint(kDaughterHint);
  if (btnRight->GetObject().IsActive()) return OnShowHint(kSonHint);
  // The goal lists come before the flags, so the hammer is hinted at only when nothing in them is
  // pending.
  if (ShowFirstPendingHint(dropAreasHint, hints)) return;
  if (!isGoodHammer) return OnShowHint(kHammerHint);
  if (!isRich) return OnShowHint(kFloorHint);
  if (!ShowFirstPendingHint(dropAreasHintEnd)) OnShowHint(kMoneyHint);
}

}  // namespace Game::Scripts::GameCore::Levels
