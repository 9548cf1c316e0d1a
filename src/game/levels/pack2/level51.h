// A row of barriers falls to tools. The first goes in three stages under a hammer; after it, each tool and
// the truck take the next of `piecesArray`. They work for 1 s, during which their pictures show and no item
// can be dropped. Won at once when every item is delivered. Items give the hint.
#pragma once

#include "game/levels/pack2/second_pack_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level51 final : public SecondPackLevel {
 public:
  static void Describe(Schema<Level51>& schema);

  // Shows every zone of `dropAreas` and starts the hammer.
  void SetFinishFirtStep();
  // With tool 2 to 8. These two do nothing once no piece is left.
  void BreakPieces(int id);
  void Truck() { StartRoutine(BreakNextPiece({menGoiDien, xeCau}, true)); }
  void Hint() override { ShowFirstPendingHint(dragAndDrops); }

 private:
  Routine BreakFirtStep();
  Routine BreakNextPiece(List<Object> pictures, bool replacesMan);
  // Absent for an unknown tool.
  Ref<Object> ToolPicture(int id) const;

  Ref<Object> menIdle;
  List<Object> piecesArray;
  Ref<Object> firtPiece1, firtPiece2, firtPiece3, hammerVfx;
  // Tools 2 to 8. All but the last replace `menIdle`.
  Ref<Object> gridMachineVfx, scubVfx, menSupper, menCard, menscrubMetal, menBaoTay, voiNuoc;
  Ref<Object> menGoiDien, xeCau;  // the telephone call and the truck
  size_t countStep = 0;
  bool finishFirtStep = false;  // the first barrier is gone
};

}  // namespace Game::Scripts::GameCore::Levels
