// A ride to speed up from 10 to 100 km/h: each of `dropObjects` adds its weight, and the scene calls four
// boosts. `onglao` drives and `balao` rides along, before a background that `mat` scrolls. At the win the
// slots of `restore` fill, both faces change from slot 2 to slot 1, and the driver pulls away to the right.
//
// The scene writes the first speed itself. `speedAnim` pops `speedAnimText` up on its trigger "start".
// Loads, items and zones say their lines and are hinted, in that order.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/material.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/goals/drop_area.h"
#include "game/gameplay/helpers/drop_object.h"

namespace Game::Scripts::GameCore::Levels {

class Level15 final : public BaseLevel {
 public:
  static void Describe(Schema<Level15>& schema);

  void DauAn() { SpeedUp(15); }
  void Rocket() { SpeedUp(15); }
  void Sausage() { SpeedUp(10); }
  void JackFruit() { SpeedUp(10); }
  // Her hair, and her shoes, are gone; this picks the animation of Failed.
  void Toc() { toc = true; }
  void Giay() { giay = true; }
  // She is left behind at `lv`, `speech` shows, and the level is lost.
  void Failed();
  void Hint() override { ShowFirstPendingHint(dropObjects, dragsAndDrop, drops); }

  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  void OnDropObject(Vec2 /*position*/, int weight) { SpeedUp(weight); }
  void SpeedUp(int amount);
  void Win();
  void DriveOff();
  Routine HoldPassenger();

  Ref<Skeleton> onglao, balao;
  std::vector<std::string> deleteFirst, restore;  // slots of `onglao`
  std::string balaoFail, balaoFailToc, balaoFailGIay, balaoFailBOth;
  std::string faceOng1, faceOng2, faceBa1, faceBa2;
  Ref<Material> mat;
  Ref<Text> speedText, speedAnimText;
  Ref<Image> speedSlider;
  Ref<Animator> speedAnim;
  Ref<Object> lv, speech;
  Ref<Object> seet;  // the seat; nothing moves it
  List<DropObject> dropObjects;
  List<DragAndDrop> dragsAndDrop;
  List<DropArea> drops;
  int currentSpeed = 10;
  bool toc = false, giay = false;
};

}  // namespace Game::Scripts::GameCore::Levels
