// A river that six ramblers cross, each in her own way, when the scene calls her operation. A crossing shows
// her figure, takes `duration` seconds and keeps `block`, a blocker, up meanwhile. After the sixth, the fish
// `ca` jumps to `caTf`. The seventh rambler wins by DropCaSau or loses by PhaoLose; when either is possible
// is up to the scene. Items give the hint, but no goal says its lines.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/drag_and_drop.h"

namespace Game::Scripts::GameCore::Levels {

class Level18 final : public BaseLevel {
 public:
  static void Describe(Schema<Level18>& schema);

  // These four glide to `endMove`. The first also lights `songbang`, an ice sheet that starts at alpha 0.
  void Elsa();
  void GaiChim() { Glide(gaiChim); }
  void GaiSpider() { Glide(gaiSpider); }
  void GaiCOCO() { Glide(gaiCoco); }
  // These two cross by their animator's trigger "move", and are then hidden.
  void GaiTarzan() { StartRoutine(Swing(gaiTarzan)); }
  void GaiNhay() { StartRoutine(Swing(gaiNhay)); }
  // `gaiPhao` drifts to `gaiPhaoPos`, where `gaiPhaoSo` appears, while `casauThuong` swims to `posCaSau`.
  void PhaoLose();
  // `girls` are hidden, `casau` plays `anim1` and `anim2`, and `gaiQuaSong` rides to `gaiQuaSongPos`, where
  // `gaiEnd` replaces her.
  void DropCaSau();
  void Hint() override { ShowFirstPendingHint(dragAndDrops); }

  void OnValidate(Validation& validation) const override;

 private:
  void Glide(Ref<Object> rambler);
  Routine Swing(Ref<Animator> rambler);
  void StartMove();
  void EndMove();
  Routine RideAcross();

  Ref<SpriteRenderer> songbang;
  List<Object> girls;
  Ref<Object> elsa, gaiChim, gaiSpider, gaiCoco, endMove;
  Ref<Animator> gaiTarzan, gaiNhay;
  Ref<Object> block, ca, caTf;
  Ref<Skeleton> casau;
  std::string anim1, anim2;
  Ref<Object> gaiQuaSong, gaiQuaSongPos, gaiEnd;
  Ref<Object> casauThuong, posCaSau, gaiPhao, gaiPhaoPos, gaiPhaoSo;
  List<DragAndDrop> dragAndDrops;
  float duration = 1;
  int countGirl = 0;  // crossings started
};

}  // namespace Game::Scripts::GameCore::Levels
