// Saving up, in three scenes. The first shows the bubbles of `speechScene1` in turn and waits for
// PlayScene2. In the second, `main2` earns the pieces of `moneys`, which fly in from `spawn`; after the
// third job `mouse` brings a school bag. Once the bag is given, the school visited, exactly three upgrades
// made and no money shows, `flash` cuts to the third scene and the level is won.
//
// The goals of `noti` and `notiDrop` say their lines; `hints` and then `hintsDrop` give the hint.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/goals/drop_area.h"

namespace Game::Scripts::GameCore::Levels {

class Level35 final : public BaseLevel {
 public:
  static void Describe(Schema<Level35>& schema);

  void PlayScene2();
  // `main2` goes to world x 5 and back. An ordinary job (false) then pays one piece and unlocks the items.
  void EarnMoney(bool isUpgrade) { StartRoutine(Work(isUpgrade)); }
  // From the third job on: `mouse` plays "action3" and then "action", and `bagCollide` is switched on.
  void GiveBag();
  // `main2` goes in "action5", returns in "action7", and brings all the rest of the money.
  void GoToSchool();
  // Empties the slot "vay_cu" of `girl` and fills the next of `nameSkin`, with its line of `notiGirl`.
  void UpgradeGirlFriend();
  // Only an upgrade calls this by itself; bind it to every other spending, after the piece is hidden. At the
  // win `speechGirl` shows, `girl` plays "action" and `boy` "action2".
  void CheckWin();
  // `boy` plays "action" and "begin". If `mouse` shows, it foils him with "action2"; if not, that entry of
  // `stolenObjects` flies to `stolenPos` with its line of `notiStolen`, and the level is lost.
  void Thief(int index);
  // Locks the items of `noti` and `allMoneys`.
  void DeActiveDrag();
  // Slots of `main`.
  void HideSlot(const std::string& slotName);
  void ShowSlot(const std::string& name);
  // The slot "balo" of `mouse`.
  void HideBag();
  void ShowBag();
  void Hint() override { ShowFirstPendingHint(hints, hintsDrop); }

  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  void SetUp();
  Routine ShowNextScene(List<Object> hide, List<Object> show, Callback<> callback);
  Routine Work(bool isUpgrade);
  void SpawnMoney(Callback<> callback);
  void SpawnAllMoney() { SpawnMoney(Bind(this, &Level35::SpawnAllMoney)); }
  void ActiveDrag();

  Ref<SpriteRenderer> flash;
  List<DragAndDrop> hints, noti, allMoneys;
  List<DropArea> hintsDrop, notiDrop;
  std::vector<std::string> notiGirl;
  std::vector<std::string> notiStolen;
  Ref<Object> scene1, ui1, scene2, ui2, scene3, ui3;
  Ref<Skeleton> main, main2, girl, mouse, boy;
  List<Object> speechScene1, moneys;
  std::vector<std::string> nameSkin;
  Ref<Object> spawn, speechGirl, speechBoy, stolenPos;
  Ref<BoxCollider> bagCollide;
  List<Object> stolenObjects;
  float timeSpeech = 2, timeMove = 1;
  float timeChangeScene = 1;  // each way
  size_t countSkin = 0, countMoney = 0;
  int countJob = 0;
  float startX = 0;
  bool isSchool = false;  // the bag was given
  bool isLearned = false;
};

}  // namespace Game::Scripts::GameCore::Levels
