// A tall story in three scenes, with one entry a scene in `mom` and `speechMom`. In the first, the children
// talk and two picks send them off; in the second, two bawls rouse them; in the third, the mother finds a
// leg, takes two jobs, buys a hammer and digs up the rest of `moneys`. `flash` covers each change, the first
// with the caption `textYear`.
//
// The hint names a choice button for as long as its own object is switched on, so the scene hides each once
// it is used. After that it goes through `dropAreasHint` and `hints`, the hammer, the floor and
// `dropAreasHintEnd`. The goals of `hints` and `dropAreas` say their lines.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/goals/drop_area.h"

namespace Game::Scripts::GameCore::Levels {

class Level37 final : public BaseLevel {
 public:
  static void Describe(Schema<Level37>& schema);

  // 0 slides `left` away and locks `btnRight` for a second; anything else `right` and `btnLeft`. It writes
  // `txtMom`, but showing her bubble is up to the scene.
  void SwipeRoom(int number);
  // `tfMom2` steps towards the daughter (0) or the son, whose bubble shows.
  void MomBawl(int number);
  // Fills that slot. The first leg clears NoDrop of `dragGT` and `dragC`; a second replaces it. Offer no
  // third.
  void ShowLeg(const std::string& name);
  // With a leg: fills that slot, hides the job's item (`dragGT` for the first of `nameJob`) and earns money.
  void ShowJob(const std::string& name);
  // She goes to world x 10 and back, and one piece flies in from `spawn`.
  void EarnMoney(const std::string& noti) { StartRoutine(Work(noti)); }
  void GetGoodHammer() { isGoodHammer = true; }
  // The rest of the money flies in from `treasure`.
  void TreasureHunt();
  // For each piece spent. All of them win; two before GetGoodHammer lose.
  void CheckWin();
  // Slots of the present scene's mother.
  void HideSlot(const std::string& slotName);
  void ShowSlot(const std::string& name);

  void Hint() override;
  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  void CheckWorn(const std::string& slot) const;
  void SetUp();
  Routine PlayScene1();
  Routine MomTalk();
  void BeginScene2();
  void BeginScene3();
  Routine ShowNextScene(Ref<Object> hideScene, Ref<Object> showScene, Callback<> callback, bool isShow);
  void ResetSkinMom(Skeleton& skeleton);
  Routine Work(std::string noti);

  List<DropArea> dropAreas, dropAreasHint, dropAreasHintEnd;
  List<DragAndDrop> hints;       // locked during a job
  List<DragAndDrop> hintsMoney;  // the scene may list them; nothing uses them
  List<Object> speechMom, speechSon, speechDaughter;
  List<Skeleton> mom, son, daughter;
  std::string talk = "talk", end = "end";     // of the children in the first scene
  std::vector<std::string> nameJob, nameLeg;  // slots of the second and the third mother
  Ref<Object> scene1, scene2, scene3, uiScene1, uiScene2;
  Ref<Button> btnLeft, btnRight;
  Ref<Object> left, right, textYear, tfMom2, spawn, treasure;
  Ref<SpriteRenderer> flash;
  Ref<Text> txtMom;
  List<Object> moneys;
  Ref<DragAndDrop> dragGT, dragC;
  size_t currentScene = 0;
  size_t save = 0;        // by scene: picks, bawls, pieces of money earned
  size_t countMoney = 0;  // spent
  Vec2 startMom{0};
  float startX = 0;
  std::string currentJob, currentLeg;
  bool isHasLeg = false, isGoodHammer = false, isRich = false;
};

}  // namespace Game::Scripts::GameCore::Levels
